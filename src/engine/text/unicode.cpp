/*
 * Tells letters from other characters by their Unicode category.
 */
#include "engine/text/unicode.h"

#include <hb.h>

namespace engine {

bool IsLetter(char32_t character) {
  const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
  // HarfBuzz lists its five letter categories side by side, from lowercase to uppercase, so a
  // range test covers them.
  return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
         category <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
}

}  // namespace engine
