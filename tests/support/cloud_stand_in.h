#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace testing_support {

/// The cloud service as the game sees it, on the loopback address. It checks the signature of every token that it
/// is sent and signs what it answers, as the real one does, and keeps what it was asked.
class CloudStandIn {
 public:
  /// Who sent an operation, and what it carried.
  struct Call {
    std::string op;
    /// The token's payload, as sent.
    std::string payload;
    std::string apiKey;
    /// Signed with the passphrase that every unregistered device knows.
    bool isSignedByDefault = false;
    /// The one that verified the token, with which an answer is signed.
    std::string passphrase;
  };

  /// Without a default passphrase it makes one up: 128 lower-case hexadecimal characters, like the real one's.
  explicit CloudStandIn(int port = 0, std::string defaultPassphrase = {});

  /// Its base address, to which the operation's name is added; it ends in "/".
  std::string GetUrl() const { return _server.GetUrl("/"); }
  const std::string& GetDefaultPassphrase() const { return _defaultPassphrase; }

  /// Every operation whose token it accepted, in the order of arrival.
  std::vector<Call> GetCalls() const;
  std::vector<std::string> GetOps() const;
  /// How many requests came with a token that no passphrase of its own verifies.
  int GetRejectedCount() const { return _rejected; }

  /// While it is down, requests still arrive and are listed, but are answered 503 with no body, as by a gateway
  /// whose service has stopped.
  void SetDown(bool isDown) { _isDown = isDown; }

  /// Answers an operation of its own, once the token is verified.
  void Handle(const std::string& op, std::function<LoopbackServer::Reply(const Call&)> answer);

  /// What "clientState" reports.
  void SetInstalledGames(std::vector<int> games);

  /// Serves the catalogue and bundles that the bake made in `folder` at `GetContentUrl()`, and answers
  /// "getAddressablesV2" with that address and the features' entries of `data` (cloud_stand_in_content.cpp).
  /// Before, the answer carries no address.
  void OfferContent(const std::string& folder, const std::string& data = "{}");
  std::string GetContentUrl() const { return _server.GetUrl("/content/"); }
  /// Replaces what a file of the content server holds, as a server that was tampered with would.
  void ChangeContentFile(const std::string& file, std::string bytes);
  /// The paths of the content server that were asked for, in order.
  std::vector<std::string> GetContentRequests() const;
  // Analytics (cloud_stand_in_analytics.cpp)
  /// What "gameConfig" answers; by default neither in review nor keeping analytics back.
  void SetGameMode(bool isGameInReview, bool shouldSendAnalyticsEvents);
  /// While held, "gameConfig" answers only once it is let go, as a slow service would; for at most 30 s.
  void HoldGameMode(bool isHeld) { _isGameModeHeld = isHeld; }
  /// How "clientEvent" answers: after a delay, with a message ("BAD_VERSION") and a result.
  void SetEventReply(int delayMilliseconds, std::string message = "OK", bool isOk = true);
  /// The records of every "clientEvent", in the order of arrival, and how many batches it has answered.
  std::vector<std::string> GetSentEvents() const;
  int GetAnsweredBatchCount() const { return _answeredBatches; }
  /// An Ok answer to the call whose "jwt" carries `verified`, signed with the passphrase that verified the call.
  LoopbackServer::Reply AcceptSigned(const Call& call, const std::string& verified) const;
  /// From now on the verified part of each signed answer goes through `damage` first, as a faulty service would send
  /// it; without a function the answers go as they are. It runs on the server's threads, one call at a time.
  void DamageReplies(std::function<std::string(std::string)> damage);
  /// A refusal with that status, which the body repeats with the message.
  static LoopbackServer::Reply Refuse(int status, std::string_view message);
  /// From now on "getGameUpdate" answers with an update whose "is_required" is that text, and whose cover it serves
  /// (cloud_stand_in_update.cpp). Gives the cover's address.
  std::string OfferGameUpdate(const std::string& isRequired, std::string cover = {});
  // Feature screens (cloud_stand_in_kit.cpp)
  /// The game that "next-game" suggests, with its title when one is given, and its cover: the shipped one of the
  /// maker's games, or for any other one that the stand-in serves.
  void SetNextGame(int gameId, std::string title = {});
  /// The cover of a suggested game that is not one of the maker's own.
  std::string GetNextGameCoverUrl() const { return _server.GetUrl("/kit/next-game-cover.png"); }

  // The library and the end-of-session cards (cloud_stand_in_library.cpp)
  /// What "getLibrary" sends to a device whose catalogue is of another date; one without a "dateModified" gets
  /// "stand-in". Before, and to a device that has it, it answers "ALREADY_UP_TO_DATE".
  void OfferLibrary(const std::string& libraryJson);
  /// The games that "getSnapshot" suggests, less those that the device reports installed, and its other fields.
  void SetSnapshot(std::vector<int> games, int cardsAmount = 3, int64_t cardsInterval = 6000);
  /// The parents' area that it serves (cloud_stand_in_parents.cpp), without a trailing "/".
  std::string GetParentsUrl() const { return _server.GetUrl("/parents"); }

 private:
  LoopbackServer::Reply Answer(const std::string& op, const LoopbackServer::Request& request);
  LoopbackServer::Reply RegisterDevice(const std::string& deviceName);
  LoopbackServer::Reply ClientState(const Call& call, const std::string& deviceToken);
  std::string Sign(const std::string& payload, const std::string& passphrase) const;
  void AnswerContentOperations();
  void AnswerAnalytics();
  void AnswerLibrary();
  void ServeParentsArea();
  void AnswerGameUpdate();
  /// The account, game-save and remote configuration operations (cloud_stand_in_client.cpp).
  void AddClientOperations();
  /// The operations that feature screens send from their templates.
  void AnswerKitOperations();
  /// The picture of a suggested game's page.
  std::string CoverOf(int gameId) const;
  /// "game-suggestions" and "feed" (cloud_stand_in_my_games.cpp).
  void AnswerMyGamesAndFeed();

  std::string _defaultPassphrase;
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _passphrasesByDevice;
  std::vector<Call> _calls;
  std::vector<int> _installedGames;
  std::map<std::string, std::function<LoopbackServer::Reply(const Call&)>> _extraOps;
  std::string _contentData;
  std::string _gameUpdate;
  std::string _libraryJson;
  std::string _libraryDate;
  std::vector<int> _snapshotGames = {105, 101, 108, 102, 103, 104};
  int _snapshotCardsAmount = 3;
  int64_t _snapshotCardsInterval = 6000;
  std::atomic<int> _rejected = 0;
  std::atomic<bool> _isDown = false;
  std::atomic<bool> _isGameInReview = false;
  std::atomic<bool> _isGameModeHeld = false;
  std::atomic<bool> _shouldSendAnalyticsEvents = true;
  std::atomic<int> _eventReplyDelay = 0;
  std::atomic<int> _answeredBatches = 0;
  std::atomic<int> _nextGameId = 0;
  std::string _nextGameTitle;
  std::string _eventReplyMessage = "OK";
  bool _isEventReplyOk = true;
  mutable std::mutex _damageMutex;
  std::function<std::string(std::string)> _damage;
  LoopbackServer _server;
};

}  // namespace testing_support
