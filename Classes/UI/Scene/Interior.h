#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"
#include "Classes/View/TownStage.h"

class Hero;
class SortNode;

// What every building's inside shares: the adventurers who are there, its keepers, its buttons
// and its log, the curtain for a followed adventurer, and the save on leaving.
class Interior : public ScreenBase {
 public:
  // The tag of the one list or sub-screen that an interior shows at a time.
  static constexpr int kContentTag = 123;

  // The open interior of a stage, or null.
  static Interior* At(Stage stage);

  // The pictures of the figures of everybody now inside the stage, which its layout cannot name.
  static std::vector<std::string> PicturesInside(Stage stage);

  // A figure that stands under one of the layout's anchors.
  struct Keeper {
    const char* anchor;
    const char* figure;
    float scale;
    int tag;
  };
  // The pictures of a room's keepers, read with its layout as those of whoever is inside.
  static std::vector<std::string> PicturesOf(std::span<const Keeper> keepers);

  // The layer of the adventurers' figures; null where nobody walks.
  Node* Walkers() const;
  // The followed adventurer's figure, handed over when it sets off on a leg. The room keeps it in
  // view from then on, also after the following has ended.
  void SetFollowedFigure(Node* figure) { followedFigure_ = figure; }

  void OnBack(Sender, Event) { Close(); }
  void OnLog(Sender, Event);

  // An adventurer's name over its figure in a room: made once a figure, and said again on every
  // leg, so that a level gained since the figure was made does not show stale.
  static Label* NewNameTag();
  static void SayName(Label& tag, const Hero& hero);
  // The room as it would open, not open, so that its texts can be drawn ahead (drawTextsAhead):
  // its keepers' panels filled, and the names of those inside laid in it. Nothing is registered,
  // walked, followed or saved, as only the room that opens does that. Should this room open, it
  // drops those names as it enters, and is then as one made at the door's tap.
  void MakeAhead();

  Button* mBtn0 = nullptr;
  Button* mBtn1 = nullptr;

 protected:
  struct Plan {
    std::optional<Stage> stage{};
    int log = -1;
    // Figures shrink towards the back of a room with a depth; the smaller it is, the faster.
    float depth = 0;
    std::span<const Keeper> keepers{};
    // The curtain comes down on opening even when nobody is followed.
    bool curtainAlways = false;
    // The room scrolls by itself alone: a finger does not drag it.
    bool ownScrolling = false;
  };

  explicit Interior(Plan plan) : ScreenBase(Kind::FullScreen), plan_(plan) {}

  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;
  void Leaving() override;
  void update(float dt) override;

  // Gives everybody inside a figure.
  virtual void LoadHero();
  // Whether the player's changes here are worth a save.
  virtual bool SavesOnLeaving() const { return true; }
  // Whether this frame re-sorts and rescales the figures by depth. With no time passed, the room
  // has just opened.
  virtual bool DepthPassDue(float) { return true; }

  // Shows a screen in place of the present content, unless it is open already.
  template <class T, class... Arguments>
  T* ShowContent(Arguments... arguments) {
    return ShowContentAt<T>(0, arguments...);
  }
  // The content made now; null when it is showing already.
  template <class T, class... Arguments>
  T* ShowContentAt(int zOrder, Arguments... arguments) {
    if (T::Self()) return nullptr;
    removeChildByTag(kContentTag);
    T* content = T::createNode(arguments...);
    addChild(content, zOrder, kContentTag);
    return content;
  }

  bool IsInside(const Hero& hero) const;
  // Null until a followed adventurer's figure has set off on a leg here.
  Node* FollowedFigure() const;

  // The room. One that is wider than the stage can be dragged, and follows the followed figure.
  Node* mBg = nullptr;

 private:
  void AddKeepers();
  void AllowDragging();
  void DressForDepth(Node& figure) const;
  // In a crowd, a name gives way to one in front of it, and to the followed adventurer's; so
  // does a speech bubble to one already on show, and a name to a bubble over it.
  void UntangleNames(float dt) const;
  // Slides a figure's name sideways, still over the figure, off the given boxes. Whether it is
  // clear of them and stands wholly on the stage.
  static bool SlideName(const Node& figure, Node& name, std::span<const Rect> covers);
  // Where what the room draws over its floor stands on the stage, while it shows: its own buttons
  // and the keeper's panel with its bonuses.
  std::vector<Rect> CoverBoxes() const;
  void ShowButtons();

  Plan plan_;
  SortNode* mContainer = nullptr;
  engine::Weak<Node> followedFigure_;
  // The names laid by MakeAhead, for their texts alone.
  std::vector<engine::Weak<Node>> namesAhead_;
};
