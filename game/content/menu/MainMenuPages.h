#pragma once
// The builders of the main menu's pages, each under the menu's root and wiring its widgets
// into the controller: the main page with its bottom bar and the money, the locations page
// with the modes, the locations and the challenge list, the garage, the settings, the info
// and privacy pages, and the rate prompt. Laid out for a landscape screen 720 virtual pixels
// high and from 960 (4:3) to 1560 (19.5:9) wide.

namespace game::content {

struct MenuBuild;

void BuildMainPage(const MenuBuild& menu);
void BuildLocationsPage(const MenuBuild& menu);
void BuildGaragePage(const MenuBuild& menu);
void BuildSettingsPage(const MenuBuild& menu);
void BuildInfoPage(const MenuBuild& menu);
void BuildPrivacyPolicyPage(const MenuBuild& menu);
void BuildRateUsPanel(const MenuBuild& menu);

}  // namespace game::content
