#pragma once

#include "Classes/FSM/Game_State/State_ArmorShop.h"
#include "Classes/FSM/Game_State/State_Association.h"
#include "Classes/FSM/Game_State/State_Church.h"
#include "Classes/FSM/Game_State/State_CityGate.h"
#include "Classes/FSM/Game_State/State_Expedition.h"
#include "Classes/FSM/Game_State/State_GuildHall.h"
#include "Classes/FSM/Game_State/State_Hotel.h"
#include "Classes/FSM/Game_State/State_JewelryShop.h"
#include "Classes/FSM/Game_State/State_Plaza.h"
#include "Classes/FSM/Game_State/State_Road.h"
#include "Classes/FSM/Game_State/State_WeaponsShop.h"
#include "Classes/FSM/PlaceStates.h"

// The state in which a stay at the location begins or is taken up again; null where there is none.
// The states themselves reach it through Visit::GoTo.
State<Hero>* FirstStateAt(location_type location);

// What the adventurers know of their states, for InstallRulesHooks to install.
PlaceStates VisitPlaceStates();

// By chance, lets the adventurer step out of the hotel, the association or a shop, so that a
// crowd does not all come from the gate.
void ScatterInTown(Hero* hero);
