#pragma once

#include <memory>
#include <optional>

#include "engine/render/HandRest.h"
#include "engine/scene/Node.h"

namespace engine {

class KeptPicture;

// A window of size() onto larger content, which the player drags, flings or wheels. Children that
// are added to it go into the content.
//
// The offset is where the content's bottom left corner lies in the window: (0, 0) shows its
// bottom left, minOffset() its top right.
class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  ScrollView();
  ~ScrollView() override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction direction() const { return direction_; }
  // Whether the content gives a little when dragged past its ends.
  void setBounces(bool bounces) { bounces_ = bounces; }
  void setClips(bool clips) { clips_ = clips; }
  void setScrollBarOpacity(std::uint8_t opacity) { barOpacity_ = opacity; }
  // The one colour that the window shows beneath the whole view, where it lies on a plain ground.
  // While a hand drags the content by whole pixels it is then drawn through a picture kept of it
  // on that ground, which a frame copies, painting into it only the rows that come or change,
  // where drawn as ever each frame painted every row again and weighed each of its pictures.
  void setGround(std::optional<Color> ground);
  std::optional<Color> ground() const { return ground_; }
  // For a list that lies over art, where no one colour is beneath it: its rows are kept in a
  // picture of their own, see-through where no row is, and laid over what the window drew beneath
  // them, at rest and while a hand drags them, so that a frame that moves them copies the picture
  // moved by whole pixels and paints into it only the rows that come or change. A screenshot's
  // frame paints such a picture afresh, as the one kept would be painted whole.
  void setRowsApart(bool apart);
  bool rowsApart() const { return rowsApart_; }
  // For rows kept apart that draw little of the view's box: their picture is laid over the window
  // only where they draw (KeptPicture::setLaidWhereItDraws).
  void setRowsSparse(bool sparse) { rowsSparse_ = sparse; }
  // The picture kept of the content while dragged, or null; for the tests.
  const KeptPicture* keptPicture() const { return picture_.get(); }
  // Shown in the window while the content has no children.
  void setEmptyNotice(Node* notice);

  Node& container() { return *container_; }
  void setContentSize(Size size) { container_->setSize(size); }
  Size contentSize() const { return container_->size(); }

  // Replaces the content by these nodes in a grid that starts at the top left (in one row, when
  // the view scrolls only sideways), and scrolls to the start.
  void setItems(const std::vector<Node*>& items, int columns = 1, Vec2 gap = {8, 8});

  Vec2 offset() const { return container_->position(); }
  // Not limited to the ends.
  void setOffset(Vec2 offset, bool animated = false);
  Vec2 minOffset() const;
  Vec2 maxOffset() const;
  Vec2 clampOffset(Vec2 offset) const;
  void scrollToStart() { setOffset({0.f, minOffset().y}); }
  // Scrolls just far enough to show a node of the content.
  void reveal(const Node& node);

  // Called whenever the offset changes.
  void setScrollHandler(std::function<void()> handler) { scrollHandler_ = std::move(handler); }

  bool showsChildrenAt(Vec2 point) const override { return !clips_ || containsStagePoint(point); }
  void arrange() override;
  void update(float dt) override;

 protected:
  virtual void scrolled() {}
  // The finger has lifted. By default the content glides on.
  virtual void released(const Touch& /*touch*/) {}
  // The finger has lifted where it went down, without scrolling.
  virtual void tapped(const Touch& /*touch*/) {}
  virtual void wheeled(Vec2 notches);

  Node& content() override { return *container_; }
  void drawBranch(Canvas& canvas, const Pen& pen) override;
  void onExit() override;

 private:
  bool grab(const Touch& touch);
  void drag(const Touch& touch);
  void letGo(const Touch& touch);
  void moveTo(Vec2 offset);
  void settle();
  // Keeps only the parts of a step along which the view scrolls.
  Vec2 alongAxes(Vec2 step) const;
  void drawScrollBars(Canvas& canvas, const Pen& pen) const;
  // Draws the content through the kept picture, where it may be; false, with nothing drawn,
  // where it is to be drawn as ever.
  bool drawnThroughPicture(Canvas& canvas, const Pen& pen);

  Node* container_;
  Node* emptyNotice_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool bounces_ = true;
  bool clips_ = true;
  std::uint8_t barOpacity_ = 110;
  std::function<void()> scrollHandler_;

  bool held_ = false;
  // The finger that holds it has moved far enough to be a drag.
  bool dragging_ = false;
  Vec2 draggedThisFrame_;
  Vec2 velocity_;
  // Where the content is easing to, if anywhere.
  std::optional<Vec2> goal_;

  std::optional<Color> ground_;
  bool rowsApart_ = false;
  bool rowsSparse_ = false;
  std::unique_ptr<KeptPicture> picture_;
  // The rows' picture that a canvas which holds nothing still, a screenshot's, draws through,
  // painted whole each time.
  std::unique_ptr<KeptPicture> freshPicture_;
  // Where an eased move would have the content, between whole pixels, of which the content is
  // shown at the nearest whole pixel; and how many points make a pixel, as last drawn.
  std::optional<Vec2> eased_;
  float pointsPerPixel_ = 1.f;
  // Since a hand last moved the content.
  HandRest handRest_;
};

}  // namespace engine
