#pragma once

#include "output_tree.h"

#include <functional>
#include <span>
#include <string>

// The generator's units: each writes one family of files into the tree.
namespace assetgen {

struct Unit {
  std::string name;
  std::function<void(OutputTree&)> write;
  bool onRequest = false;  // written only when asked for by name (--only), not into the game's tree
};

std::span<const Unit> units();
// "units: sample ui_title ..." for the usage text and errors.
std::string unitList();

// The writers of each family, defined in the family's own file.
void writeSample(OutputTree& out);
void writeTitle(OutputTree& out);
void writeGame(OutputTree& out);
void writeHero(OutputTree& out, int kind);
void writePictures(OutputTree& out);
void writeBossBarPictures(OutputTree& out);
void writeWarningPictures(OutputTree& out);  // called by writePictures
void writeScorePictures(OutputTree& out);    // called by writePictures
void writeSounds(OutputTree& out);
void writeHeroShots(OutputTree& out);
void writeEnemyShots(OutputTree& out);
void writeGamePoint(OutputTree& out);
void writeLevels(OutputTree& out);
void writeEnemy(OutputTree& out, int kind);
void writeBoss(OutputTree& out, int kind);
void writeWebIcons(OutputTree& out);

}  // namespace assetgen
