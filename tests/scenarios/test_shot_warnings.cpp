// The shot warning through the real program: the bot fights while every frame is dumped. In mission 1 each
// enemy shot is followed from the frame it is fired to its burst: exactly the frames in which the burst's
// reach covers the hero where it stands then carry a warning for that shot, at the burst's x, counting the
// frames down to it. In mission 2, whose troopers and gun trucks fire the fastest rounds, shots still to come
// are told of too.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/hit_reach.h"
#include "sandbag_process.h"

using nlohmann::json;

namespace {

// One shot as the dumps show it, frame by frame.
struct Track {
  int kind = 0, code = 0;
  std::vector<size_t> frames;  // dump numbers
  std::vector<int> index;      // its place in enemyShots in each
  std::vector<json> seen;      // its dump in each
  long burst = -1;             // the dump in which it first bursts
};

bool continues(const Track& t, const json& shot, size_t dump) {
  if (t.frames.back() + 1 != dump || shot["kind"] != t.kind || shot["code"] != t.code) return false;
  const json& last = t.seen.back();
  const double dx = shot["position"]["x"].get<double>() - last["position"]["x"].get<double>();
  const double dy = shot["position"]["y"].get<double>() - last["position"]["y"].get<double>();
  if (last["state"].get<int>() > 100) return dx == 0 && dy == 0;
  return std::abs(dx) <= 6 && dy <= 0 && dy >= -20;
}

TEST(ShotWarnings, EachShotThatWillStrikeTheHeroWhereItStandsIsWarnedOfFromItsFiringToItsBurst) {
  std::string script = "frames 900\n";
  for (int i = 0; i < 900; ++i) script += "frames 1\ndump\n";
  SandbagRunOptions options;
  options.script = script + "quit\n";
  options.settings = {{"Help", 1}};
  options.extraArgs = {"--autoplay"};
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;

  std::vector<json> dumps;
  for (const json& d : run.dumps)
    if (d["scene"] == "battle" && d.value("label", "") != "end") dumps.push_back(d);
  ASSERT_GT(dumps.size(), 800u);

  std::vector<Track> tracks;
  for (size_t f = 0; f < dumps.size(); ++f) {
    const json& shots = dumps[f]["enemyShots"];
    std::vector<bool> taken(tracks.size(), false);
    for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
      const json& shot = shots[static_cast<size_t>(i)];
      Track* track = nullptr;
      for (size_t t = 0; t < tracks.size() && !track; ++t)
        if (!taken[t] && continues(tracks[t], shot, f)) {
          track = &tracks[t];
          taken[t] = true;
        }
      if (!track) {
        tracks.push_back({shot["kind"], shot["code"], {}, {}, {}, -1});
        taken.push_back(true);
        track = &tracks.back();
        if (f == 0) track->burst = -2;  // fired before the first dump: not followed
      }
      track->frames.push_back(f);
      track->index.push_back(i);
      track->seen.push_back(shot);
      if (track->burst == -1 && shot["state"].get<int>() > 100) track->burst = static_cast<long>(f);
    }
  }

  int followed = 0, warnedFrames = 0, clearFrames = 0, lifted = 0;
  for (const Track& t : tracks) {
    if (t.burst < 0) continue;
    const json& burst = t.seen[static_cast<size_t>(t.burst) - t.frames.front()];
    const float bx = burst["position"]["x"], half = hit_reach::burstHalfWidth(burst["state"]);
    ++followed;
    bool warnedBefore = false;
    for (size_t k = 0; k < t.frames.size(); ++k) {
      const size_t f = t.frames[k];
      if (static_cast<long>(f) > t.burst) break;
      const json& d = dumps[f];
      const float hx = d["hero"]["x"];
      const json* warning = nullptr;
      for (const json& w : d["shotWarnings"])
        if (w["index"] == t.index[k]) warning = &w;
      SCOPED_TRACE("frame " + std::to_string(d["frame"].get<long>()) + ", shot " + t.seen[k].dump() + ", hero at " +
                   std::to_string(hx));
      if (d["missionLive"] != 1) {
        EXPECT_EQ(warning, nullptr) << "nothing is warned of once the fight is over";
        continue;
      }
      if (!hit_reach::burstReachesHero(hx, bx, half)) {
        EXPECT_EQ(warning, nullptr) << "a burst that will miss the hero where it stands has no warning";
        clearFrames += 1;
        lifted += warnedBefore;
        warnedBefore = false;
        continue;
      }
      ASSERT_NE(warning, nullptr) << "a burst that will strike the hero where it stands is warned of";
      EXPECT_EQ((*warning)["x"].get<float>(), bx);
      EXPECT_EQ((*warning)["frames"].get<long>(), t.burst - static_cast<long>(f));
      warnedFrames += 1;
      warnedBefore = true;
    }
  }
  EXPECT_GT(followed, 8) << "shots followed from firing to burst";
  EXPECT_GT(warnedFrames, 100);
  EXPECT_GT(clearFrames, 100);
  EXPECT_GT(lifted, 0) << "the bot stepped out of a shot's reach after it was warned of";
}

// A burst as a warning names it: the frame it lands in and its x.
using Burst = std::pair<long, float>;

const json* enemyOf(const json& dump, int rosterIndex) {
  for (const json& e : dump["enemies"])
    if (e["rosterIndex"] == rosterIndex) return &e;
  return nullptr;
}

TEST(ShotWarnings, AShotStillToComeIsToldOfSoEveryBurstThatWillStrikeIsWarnedOfFourTenthsOfASecondAhead) {
  // Start, then mission 2's card; the fight is dumped from the first troopers to well past the gun trucks.
  std::string script = "frames 121\ntap 320 260\nframes 45\ntap 320 570\nframes 830\n";
  for (int i = 0; i < 2400; ++i) script += "frames 1\ndump\n";
  SandbagRunOptions options;
  options.script = script + "quit\n";
  options.settings = {{"Help", 1}, {"mission01complete", "1"}};
  options.extraArgs = {"--autoplay"};
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<json> dumps;
  for (const json& d : run.dumps)
    if (d["scene"] == "battle" && d["missionIndex"] == 1 && d["missionLive"] == 1) dumps.push_back(d);  // mission 2
  ASSERT_GT(dumps.size(), 2300u);

  std::map<Burst, size_t> firstTold;  // each burst and the dump it was first told of in
  std::map<Burst, bool> toldComing;   // …and whether that was while it was still to come
  std::map<Burst, bool> fired;
  for (size_t f = 0; f < dumps.size(); ++f) {
    const long frame = dumps[f]["frame"];
    for (const bool coming : {false, true})
      for (const json& w : dumps[f][coming ? "shotWarningsComing" : "shotWarnings"]) {
        if (w["frames"] == 0) continue;  // bursting already
        const Burst b{frame + w["frames"].get<long>(), w["x"].get<float>()};
        if (firstTold.emplace(b, f).second) toldComing[b] = coming;
        if (!coming) fired[b] = true;
      }
  }

  // Told of while to come, a burst comes as told, or its enemy was struck out of firing it first.
  int kept = 0, struckOut = 0;
  for (size_t f = 0; f < dumps.size(); ++f) {
    const long frame = dumps[f]["frame"];
    for (const json& w : dumps[f]["shotWarningsComing"]) {
      const Burst b{frame + w["frames"].get<long>(), w["x"].get<float>()};
      if (fired.contains(b)) {
        kept += firstTold[b] == f;
        continue;
      }
      if (f + 1 == dumps.size()) continue;
      const json* later = enemyOf(dumps[f + 1], w["enemy"]);
      if (!later || (*later)["alive"] == 0 ||
          (*later)["movement"].get<std::string>().find("hit") != std::string::npos) {
        struckOut += 1;
        continue;
      }
      const json* now = enemyOf(dumps[f], w["enemy"]);
      EXPECT_TRUE(now && later && (*now)["movement"] == (*later)["movement"] &&
                  (*now)["nextAction"] == (*later)["nextAction"])
          << "frame " << frame << ": the burst at " << b.second << " in frame " << b.first
          << " was told of, its enemy went on as before, and it never came";
    }
  }
  EXPECT_GT(kept, 5) << "bursts told of while still to come that came as told";
  EXPECT_GT(struckOut, 0) << "an enemy struck before it fired takes its warning back";

  // Every burst is told of at least 24 frames before it lands, unless the hero stepped into its reach later.
  int early = 0;
  for (const auto& [b, f] : firstTold) {
    if (!fired.contains(b)) continue;
    const long lead = b.first - dumps[f]["frame"].get<long>();
    early += toldComing[b];
    if (lead >= 24 || f == 0) continue;
    EXPECT_NE(dumps[f - 1]["hero"]["x"], dumps[f]["hero"]["x"])
        << "the burst at " << b.second << " in frame " << b.first << " was told of only " << lead
        << " frames ahead, though the hero stood still";
  }
  EXPECT_GT(early, 5) << "bursts first told of before their shot left";
}

}  // namespace
