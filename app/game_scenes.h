#pragma once

// Tells the title and the battle who makes the other: the one place that knows both.
void registerGameScenes();
