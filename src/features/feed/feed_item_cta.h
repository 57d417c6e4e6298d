#pragma once

#include "framework/mivo.h"

namespace mivo {

struct FeedItemData;

/// What a tap on an item of the feed does: opens one of the maker's games, a bundle's store page, a game at a given
/// content, or a web address. The last three ask a grown-up first.
class FeedItemCTA {
 public:
  /// After a call to action that succeeded.
  static inline StaticEvent<const FeedItemCTA&> OnCTAExecutedAction;

  explicit FeedItemCTA(const FeedItemData& feedItemModel) : _feedItemModel(feedItemModel) {}
  FeedItemCTA(const FeedItemCTA&) = delete;
  FeedItemCTA& operator=(const FeedItemCTA&) = delete;

  const FeedItemData& GetFeedItemModel() const { return _feedItemModel; }

  /// Calls back once, with whether it did what the item asks.
  void Execute(Callback<bool> callback) const;
  /// Runs the action only after a right answer at the date gate; with `reportOnPass` it then reports what the action
  /// answered. A wrong answer reports false.
  void ExecuteWithParentalGate(std::function<bool()> action, Callback<bool> callback, bool reportOnPass) const;
  void OnCTAExecuted() const { OnCTAExecutedAction(*this); }

 private:
  void ExecuteGame(const Callback<bool>& callback) const;
  void ExecuteBundle(const Callback<bool>& callback) const;
  void ExecuteGameContent(const Callback<bool>& callback) const;
  void ExecuteCustomUrl(const Callback<bool>& callback) const;

  const FeedItemData& _feedItemModel;
};

}  // namespace mivo
