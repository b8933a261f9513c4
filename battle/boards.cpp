#include "battle/game_start_scene.h"

void GameStartScene::CreateMissionBrief() { boards_.createBrief(); }
void GameStartScene::DeleteMissionBrief() { boards_.deleteBrief(); }
void GameStartScene::CreateHelpMenu() { boards_.createHelp(); }
void GameStartScene::DeleteHelpMenu() { boards_.deleteHelp(); }
void GameStartScene::CreatePauseMenu() { boards_.createPause(); }
void GameStartScene::DeletePauseMenu() { boards_.deletePause(); }
void GameStartScene::CreateGameOverMenu() { boards_.createGameOver(); }
void GameStartScene::DeleteGameOverMenu() { boards_.deleteGameOver(); }
void GameStartScene::CreateGameSuccessMenu() { boards_.createSuccess(); }
void GameStartScene::DeleteGameSuccessMenu() { boards_.deleteSuccess(); }
void GameStartScene::CreateGamePiont() { boards_.createBanner(); }
void GameStartScene::DeleteGamePiont() { boards_.deleteBanner(); }
void GameStartScene::MissTimes(float) { boards_.showMissTally(state_.missTally); }
void GameStartScene::CreateLoading() { boards_.createLoading(); }
void GameStartScene::DeleteLoading() { boards_.deleteLoading(); }
