// Two copies of the real program on one settings file: the first is open while the second wins a mission,
// then the first saves; the win must still be there.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"
#include "tests/engine/temp_folder.h"
#include "title_probe.h"

using nlohmann::json;

TEST(TwoCopies, ACopyThatSavesAfterAnotherWonKeepsTheWin) {
  const scenarios::TitleProbe& probe = scenarios::titleProbe();
  ASSERT_EQ(probe.problem, "");
  TempFolder dir;
  // What the title writes at every start is already there, so the first copy's first save is its choice.
  const std::string settings = dir.write("settings.json", R"({"Help": 0, "heronumber": "0"})");
  const std::string script = dir.write("first.txt", scenarios::expand("frames 1\n"
                                                                      "dump loaded\n"
                                                                      "frames 3000000\n"
                                                                      "dump taps\n"
                                                                      "tap {startButton}\n"
                                                                      "wait 1\n"
                                                                      "tap {missionButton1}\n"
                                                                      "frames 2\n"));
  const std::string dump = dir.file("first.jsonl");
  StartedSandbag first = startSandbagArgs({"--headless", "--assets", SANDBAG_ASSETS, "--mute", "--seed", "1",
                                           "--settings", settings, "--script", script, "--dump", dump});
  // Held still once it has read the file (its first dump line is written then), long before its taps.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(dump) && !std::filesystem::exists(dump + ".tmp") &&
         std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(first.pid, SIGSTOP);
  // An idle title frame costs a fraction of a microsecond: its long wait gives the stop a few hundred ms.
  for (const std::string& name : {dump, dump + ".tmp"})
    ASSERT_EQ(TempFolder::read(name).find("\"taps\""), std::string::npos) << "the first copy was not held in time";

  SandbagRun second = runSandbagArgs({"--headless", "--assets", SANDBAG_ASSETS, "--mute", "--seed", "1", "--settings",
                                      settings, "--autoplay", "--frames", "9000"});
  EXPECT_EQ(second.status, 0) << second.err;
  const json won = json::parse(TempFolder::read(settings));
  ASSERT_EQ(won.value("mission01complete", ""), "1") << won.dump();
  ASSERT_GT(won.value("BestScore01", 0), 0) << won.dump();

  kill(first.pid, SIGCONT);
  SandbagRun run = finishSandbag(first);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  json expected = won;
  // The first copy's own records (its choice, and the help question it has not answered) merged with the
  // second's progress.
  expected["missionselect"] = "1";
  expected["Help"] = 0;
  EXPECT_EQ(json::parse(TempFolder::read(settings)), expected);
}
