#include "engine/run/frame_feed.h"

namespace eng {

FeedList::FeedList(std::initializer_list<FrameFeed*> feeds) {
  for (FrameFeed* feed : feeds)
    if (feed) feeds_.push_back(feed);
}

bool FeedList::beforeFrame() {
  for (FrameFeed* feed : feeds_)
    if (!feed->beforeFrame()) return false;
  return true;
}

int FeedList::status() const {
  for (const FrameFeed* feed : feeds_)
    if (int s = feed->status(); s != 0) return s;
  return 0;
}

void FeedList::playerInput() {
  for (FrameFeed* feed : feeds_) feed->playerInput();
}

}  // namespace eng
