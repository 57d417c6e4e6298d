/*
 * Runs an HTTPS server on the loopback address with a self-signed certificate and has the game's
 * client post to it. The handshake must fail over the certificate, so that the handler, which runs
 * on the server's side, never sees the request and its token.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

#include "engine/net/http.h"
#include "support/app_test.h"

namespace {

using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using Certificate = std::unique_ptr<X509, void (*)(X509*)>;

/// Right in every way, but nobody vouches for it.
Certificate SignOwnCertificate(const Key& key) {
  Certificate certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  // The name matches the address that is called and the hours around now are covered, which leaves
  // the missing issuer as the only reason to refuse.
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return certificate;
}

using CertificateTest = AppTest;

TEST_F(CertificateTest, AServerThatNobodyVouchesForIsToldNothing) {
  const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  httplib::SSLServer server(SignOwnCertificate(key).get(), key.get());
  std::atomic<bool> wasAsked = false;
  server.Post("/", [&](const httplib::Request&, httplib::Response&) { wasAsked = true; });
  // Binding comes before the thread starts, so the port is known for the URL below.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listener([&] { server.listen_after_bind(); });

  const HttpCall call = Http::Post(fmt::format("https://127.0.0.1:{}/", port), {{"token", "secret"}});
  WaitForNetwork();
  server.stop();
  listener.join();

  EXPECT_THAT(call.GetResponse().error, testing::HasSubstr("certificate"));
  EXPECT_FALSE(wasAsked);
}

}  // namespace
