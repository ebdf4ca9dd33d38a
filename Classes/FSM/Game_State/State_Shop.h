#pragma once

#include "Classes/FSM/Game_State/Shop.h"
#include "Classes/FSM/Game_State/Visit.h"

// The five steps of a visit, which are the same in every shop.

// Walks in.
template <const Shop& shop>
class InShop final : public VisitState<InShop<shop>> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Pauses at the counter.
template <const Shop& shop>
class InShop_SaleResult final : public VisitState<InShop_SaleResult<shop>> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Browses, then buys.
template <const Shop& shop>
class InShop_Buy final : public VisitState<InShop_Buy<shop>> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Consigns what it no longer needs.
template <const Shop& shop>
class InShop_Sale final : public VisitState<InShop_Sale<shop>> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Walks out.
template <const Shop& shop>
class OutShop final : public WayOut<OutShop<shop>, shop.stage> {
 public:
  void Enter(Hero* hero) override;
};
