#pragma once

#include "engine/net/http_message.h"

struct curl_slist;

namespace platform {

/// One request as a libcurl easy handle, with the answer that it has gathered.
class CurlTransfer {
 public:
  explicit CurlTransfer(const engine::HttpRequest& request);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  void* GetHandle() const { return _handle; }
  bool IsPost() const { return _isPost; }
  /// The answer, given the code with which libcurl ended the transfer.
  engine::HttpResponse Finish(int code);

 private:
  void SetLimits(const engine::HttpRequest& request);
  void SetMessage(const engine::HttpRequest& request);
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
  static size_t ReceiveHeader(char* bytes, size_t size, size_t count, void* transfer);

  void* _handle;
  curl_slist* _headers = nullptr;
  bool _isPost;
  size_t _maxBytes;
  std::string _body;
  engine::HttpFields _receivedHeaders;
};

}  // namespace platform
