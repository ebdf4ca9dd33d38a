#pragma once

#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/Screen.h"

// A page beside the hero list, about the one adventurer whose id the list gives it. Its tooltips
// and dialogs open over the screen that the list gives it, out of the page's own clipping.
template <class T>
class HeroPage : public Screen<T> {
 public:
  static T* OpenFor(Node* parent, int heroId, Node* over) {
    T* page = T::createNode();
    page->heroId_ = heroId;
    page->over_ = over;
    return parent->addChild(page);
  }

  // Turns to another adventurer, or shows the same one afresh.
  void Show(int heroId) {
    heroId_ = heroId;
    static_cast<T*>(this)->UpdateInfo();
  }

 protected:
  // Null once the adventurer has left town.
  Hero* Shown() const { return EntityManager::Instance().GetEntityFromID(heroId_); }

  // What the popups open over: the list, which holds the page.
  Node* Over() const { return over_; }

  int heroId_ = -1;

 private:
  Node* over_ = nullptr;
};
