#include <fmt/format.h>

// The light fmt/core.h only declares this, and the packaged library does not hold it. `fmt::format_to` needs it.
template void fmt::detail::vformat_to<char>(buffer<char>&, string_view, format_args, locale_ref);
