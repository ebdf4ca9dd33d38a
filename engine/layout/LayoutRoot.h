#pragma once

#include <functional>

#include "engine/layout/Binder.h"
#include "engine/layout/Element.h"
#include "engine/layout/Timeline.h"

namespace engine {

// A node whose children come from a layout file. docs/layouts.md describes those files.
class LayoutRoot : public Node {
 public:
  // The name that layouts and the test driver know the class by.
  virtual std::string_view className() const = 0;

  // Builds the layout's nodes, binds them and calls Loaded(). When the file cannot be read, that
  // is logged, Loaded() is not called and the node removes itself once it runs.
  void load(const std::string& file);

  // The timeline's first keys apply at once. An unknown name does nothing.
  void playTimeline(std::string_view name) { timelines_.play(name); }
  TimelinePlayer& timelines() { return timelines_; }

 protected:
  virtual void Bind(Binder& /*binder*/) {}
  // The layout is read and bound, and the node has not entered yet.
  virtual void Loaded() {}

 private:
  friend class LayoutReader;

  TimelinePlayer timelines_;
  std::vector<Ref<Node>> standIns_;
};

// Lets layouts use the class as an element. It may be a LayoutRoot, which then reads its own
// layout, or any other node.
bool registerLayoutClass(std::string name, Node* (*factory)());
template <class T>
bool registerLayoutClass(std::string name) {
  return registerLayoutClass(std::move(name), []() -> Node* { return make<T>(); });
}

// A new node of a registered class, or null.
Node* makeLayoutClass(std::string_view name);

// Names a figure (its files without their endings) that the screen of a layout makes in its code,
// so that the layout's pictures include the figure's.
bool registerLayoutFigure(std::string file, std::string figure);
// Names pictures that the screen of a layout shows as it opens, found only then: the figures of
// whoever is in a room at the time. The layout's pictures ask for them afresh each time.
bool registerLayoutPictures(std::string file, std::function<std::vector<std::string>()> pictures);
// Names pictures that the screen of a layout shows as it opens where another layout nests it, as
// its element there tells: a keeper's portrait, chosen by the tag that the room gives its panel.
bool registerNestedPictures(std::string file,
                            std::function<std::vector<std::string>(const Element&)> pictures);

// The layout file that is named after a class.
std::string layoutFileOf(std::string_view className);
// The name of every layout file there is.
std::vector<std::string> layoutFiles();
// Every picture file that the layout names, and the layouts of the screens nested in it name, each
// once, in the order they come; for a figure, its atlas's picture, whether the layout names the
// figure or its screen's code makes it.
std::vector<std::string> layoutPictures(const std::string& file);
// Has the decoding threads start on those pictures, so that the layout's first frame need only
// upload them. For when a player is about to open it.
void decodeLayoutAhead(const std::string& file);
// For a press on a button that opens the layout: has them decoded and uploaded between frames
// while the finger is down (TextureCache::uploadAhead), so that the release need not wait for them.
void readyLayoutAhead(const std::string& file);
// For a screen that one tap opens, whose pictures are to be up before the tap (an instant click
// leaves no press to decode them in): has them decoded and uploaded between frames now, and kept up
// until the same file is kept up again, with the pictures it then names, or let go.
void keepLayoutUp(const std::string& file);
void letLayoutGo(const std::string& file);
// Has them decoded and uploaded behind what covers the layout as it opens, once that has been on
// the screen (TextureCache::uploadBehind), so that nothing waits for them as the cover goes.
void uploadLayoutBehind(const std::string& file);
// Makes the class that the file's root element names and loads the file into it; null on failure.
LayoutRoot* loadLayout(const std::string& file);
// Reads the layouts and styles again when next asked.
void forgetLayouts();

}  // namespace engine
