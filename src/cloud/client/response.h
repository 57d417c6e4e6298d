#pragma once

#include "cloud/client/client_message.h"

namespace mivo {

/// A reply of the cloud service, made from its text. It decides whether the operation succeeded, verifies the signed
/// part, and applies what any reply may carry: a new access token, a revoked login, a reset device, a message.
/// Every operation's reply class derives from it and reads its own fields, unless the result is an error.
class Response {
 public:
  ENGINE_NESTED_ENUM(ResultType, Ok, Error);

  ResultType resultType = ResultType::Error;
  bool isLocalResponse = false;
  std::string result;
  std::string status;
  std::string message;
  /// The whole reply; null when it had none.
  std::shared_ptr<Json> data;
  /// The verified payload: empty without a "jwt", null when the token failed.
  std::shared_ptr<Json> jwtData;
  std::string text;
  std::optional<ClientMessage> clientMessage;

  /// `typeName` names the reply's own class in its logs.
  explicit Response(std::string_view responseText, std::string_view typeName = "MivoCore.MivoCloud.Response");
  Response() = default;
  virtual ~Response() = default;

  static Response GetFailureResponse(bool isLocalResponse);

  bool IsResultOk() const { return resultType == ResultType::Ok; }
  std::string GetStringFromJWTData(std::string_view key, bool logErrorOnFailure) const;
  std::string GetStringFromData(std::string_view key, bool logErrorOnFailure) const;
  std::string GetStringFromDictionary(const Json* map, std::string_view key, bool logErrorOnFailure) const;

  virtual void Log(std::string_view op) const;
  void LogAllInfo(std::string_view op) const;

 protected:
  /// For a reply that reads the verified data: when its token failed, the reply counts as failed too, so that
  /// nothing is stored from it.
  bool TakeVerifiedData();
  /// The verified payload's member, if the token held one.
  const Json* FindInJwtData(std::string_view key) const;

 private:
  void Parse(std::string_view responseText);
  void ApplyStatus() const;
  void ReadJwt();
  void TakeAccessToken() const;
  std::string GetLogLine(std::string_view op) const;

  std::string _typeName = "MivoCore.MivoCloud.Response";
};

}  // namespace mivo
