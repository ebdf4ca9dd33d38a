#pragma once

#include <optional>
#include <string>

class Hero;
struct assistantConfig;
struct materialConfig;

// Where the advisor's messages lead. The screens open on the HUD, over the advisor's own, and one
// that is open already is not opened again.

// `subject` is what the message named. If that is no longer known by the name, nothing opens.
void FollowAdvice(const assistantConfig& rule, const std::string& subject);

// These three turn to the goods of an ItemSlot.
void Open_UIManufacture(int slot);
void Open_UIHouseBag(int slot);
void Open_UIShopSell(int slot);
// The material orders' tabs count from 1.
void Open_UITask(int tab);
void Open_OnFormula();
void Open_UIMisson(int region);
void Open_UIHero(const std::string& heroText);

// By the names that the advisor uses, in the current language.
const materialConfig* FindMaterial(const std::string& name);
std::optional<int> FindFuBen(const std::string& name);
Hero* FindHero(const std::string& text);
