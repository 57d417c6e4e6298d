// The program that shows the game's web pages. The game starts it with the window's width and height, and where
// the game's screen is, the left, the top and the X11 window that shows it, when it knows them; it sends it commands
// on its standard input and reads what the page does on its standard output; see web_page_protocol.h.
// It ends when its input closes or its window is closed.

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/desktop/web_page_protocol.h"

namespace {

namespace protocol = platform::web_page_protocol;

/// The page's channel to the game: `window.webkit.messageHandlers.app.postMessage(text)`.
constexpr const char* kMessageHandler = "app";
constexpr int kFirstErrorStatus = 400;

GtkWidget* window = nullptr;
WebKitWebView* view = nullptr;
std::string pendingInput;

void Report(std::string_view word, std::string_view text = {}) {
  const std::string line = protocol::Line(word, text);
  fwrite(line.data(), 1, line.size(), stdout);
  fflush(stdout);
}

/// The game tells network failures by the names that phones give them.
std::string NameFailure(const GError* error, const char* address) {
  if (error->domain == G_RESOLVER_ERROR) return std::string("ERR_NAME_NOT_RESOLVED ") + address;
  if (error->domain == G_IO_ERROR &&
      (error->code == G_IO_ERROR_HOST_UNREACHABLE || error->code == G_IO_ERROR_NETWORK_UNREACHABLE ||
       error->code == G_IO_ERROR_CONNECTION_REFUSED))
    return std::string("ERR_ADDRESS_UNREACHABLE ") + address;
  return std::string(error->message) + " " + address;
}

void OnLoadChanged(WebKitWebView* page, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_STARTED) Report(protocol::kStarted);
  if (event == WEBKIT_LOAD_COMMITTED) {
    WebKitWebResource* resource = webkit_web_view_get_main_resource(page);
    WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
    const guint status = response ? webkit_uri_response_get_status_code(response) : 0;
    if (status >= kFirstErrorStatus) Report(protocol::kHttpError, std::to_string(status));
  }
  if (event == WEBKIT_LOAD_FINISHED) Report(protocol::kLoaded);
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* address, GError* error, gpointer) {
  // A load that the next one replaced is no failure of the page.
  if (error->domain == WEBKIT_NETWORK_ERROR && error->code == WEBKIT_NETWORK_ERROR_CANCELLED) return TRUE;
  Report(protocol::kError, NameFailure(error, address));
  return TRUE;
}

void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_string(value)) return;
  gchar* text = jsc_value_to_string(value);
  Report(protocol::kMessage, text);
  g_free(text);
}

/// Lays the page over the game's screen, without a frame, and keeps it above the game's window.
void PlaceOver(int left, int top, unsigned long parent) {
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), TRUE);
  gtk_window_move(GTK_WINDOW(window), left, top);
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) return;
  GdkWindow* game = gdk_x11_window_foreign_new_for_display(display, parent);
  if (!game) return;
  gtk_widget_realize(window);
  gdk_window_set_transient_for(gtk_widget_get_window(window), game);
#endif
}

void Perform(const std::string& word, const std::string& text) {
  if (word == protocol::kLoad) {
    webkit_web_view_load_uri(view, text.c_str());
  } else if (word == protocol::kShow) {
    gtk_widget_show_all(window);
    gtk_window_present(GTK_WINDOW(window));
  } else if (word == protocol::kHide) {
    gtk_widget_hide(window);
  } else if (word == protocol::kScript) {
    webkit_web_view_evaluate_javascript(view, text.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  } else if (word == protocol::kPlace) {
    int left = 0, top = 0, width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%d %d %d %d", &left, &top, &width, &height) != 4 || width <= 0 || height <= 0)
      return;
    gtk_window_move(GTK_WINDOW(window), left, top);
    gtk_window_resize(GTK_WINDOW(window), width, height);
  } else if (word == protocol::kClearCache) {
    WebKitWebsiteDataManager* data = webkit_web_view_get_website_data_manager(view);
    const auto caches =
        static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE);
    webkit_website_data_manager_clear(data, caches, 0, nullptr, nullptr, nullptr);
  }
}

gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer) {
  char buffer[4096];
  gsize count = 0;
  const GIOStatus status = (condition & G_IO_IN)
                               ? g_io_channel_read_chars(channel, buffer, sizeof buffer, &count, nullptr)
                               : G_IO_STATUS_EOF;
  if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
    gtk_main_quit();
    return FALSE;
  }
  pendingInput.append(buffer, count);
  for (size_t end = 0; (end = pendingInput.find('\n')) != std::string::npos;) {
    const auto [word, text] = protocol::Split(std::string_view(pendingInput).substr(0, end));
    pendingInput.erase(0, end + 1);
    Perform(word, text);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || !gtk_init_check(nullptr, nullptr)) return 1;
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);

  // Nothing of the parents' pages is kept on disk.
  WebKitWebContext* context =
      webkit_web_context_new_with_website_data_manager(webkit_website_data_manager_new_ephemeral());
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler(content, kMessageHandler);
  g_signal_connect(content, "script-message-received::app", G_CALLBACK(OnScriptMessage), nullptr);
  view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
  webkit_web_view_set_zoom_level(view, 1);
  g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
  g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);

  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Tavro Land");
  gtk_window_set_default_size(GTK_WINDOW(window), width > 0 ? width : 768, height > 0 ? height : 1024);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  if (argc >= 6) PlaceOver(std::atoi(argv[3]), std::atoi(argv[4]), std::strtoul(argv[5], nullptr, 10));
  g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                     gtk_main_quit();
                     return TRUE;
                   }),
                   nullptr);

  GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
  g_io_channel_set_encoding(input, nullptr, nullptr);
  g_io_channel_set_flags(input, G_IO_FLAG_NONBLOCK, nullptr);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, nullptr);

  gtk_main();
  return 0;
}
