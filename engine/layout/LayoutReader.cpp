#include "engine/layout/LayoutReader.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/NodeKinds.h"
#include "engine/scene/Director.h"
#include "engine/scene/Stack.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

namespace engine {
namespace {

// Advances a layout's timelines. It is a hidden child, so that the root's own update, actions and
// schedules stay free for the screen.
class TimelineClock : public Node {
 public:
  explicit TimelineClock(LayoutRoot& root) : root_(root) {
    setVisible(false);
    setUpdates(true);
  }

  void update(float dt) override { root_.timelines().advance(dt, root_); }

 private:
  LayoutRoot& root_;
};

Event readEvents(Attributes& attributes) {
  static const std::map<std::string, Event> kEvents{{"down", Event::Down},
                                                    {"up", Event::UpInside},
                                                    {"outside", Event::UpOutside},
                                                    {"cancel", Event::Cancelled}};
  Event events{};
  // "down cancel" gives both events, a missing attribute gives "up", and an unknown word is logged
  // and adds nothing.
  for (const std::string& word : splitWords(attributes.text("events").value_or("up"))) {
    if (kEvents.contains(word)) {
      events = events | kEvents.at(word);
    } else {
      attributes.element().complain("unknown event " + word);
    }
  }
  return events;
}

// "time: value, time: value"; a lone value holds from the start.
std::vector<Timeline::Key> parseKeys(const Element& element, const std::string& text,
                                     Timeline::Property property) {
  std::vector<Timeline::Key> keys;
  for (const std::string& key : splitWords(text, ',')) {
    const auto parts = splitWords(key, ':');
    // "0.5: 0 2" has the time 0.5 and the words 0 and 2; a lone "2" has no colon and gets the time
    // 0.
    const auto times = parts.size() == 2 ? splitWords(parts[0]) : std::vector<std::string>{"0"};
    const auto words = parts.empty() ? parts : splitWords(parts.back());
    const auto number = [](const std::string& word) {
      return word == "true" ? 1.f : word == "false" ? 0.f : parseNumber(word);
    };
    const auto time = times.size() == 1 ? parseNumber(times[0]) : std::nullopt;
    if (time && !words.empty() && property == Timeline::Property::Picture) {
      keys.push_back({*time, {{}, words[0]}});
    } else if (time && !words.empty() && number(words.front()) && number(words.back())) {
      // One number serves for both components: "2" gives (2, 2). The words true and false count as
      // 1 and 0.
      keys.push_back({*time, {{*number(words.front()), *number(words.back())}}});
    } else {
      element.complain("malformed key \"" + key + '"');
    }
  }
  std::ranges::stable_sort(keys, {}, &Timeline::Key::time);
  return keys;
}

}  // namespace

// Whether the layout was read: one that was not leaves the root without the nodes it names.
bool LayoutReader::read(const std::string& file, Attributes* embedding) {
  // The binder must be filled before anything is read, as properties, members and handlers are
  // looked up in it.
  root_.Bind(binder_);
  root_.setSize(kStageSize);
  const Element* layout = LayoutLibrary::instance().layout(file);
  if (layout) {
    readRoot(*layout);
  } else {
    root_.setVisible(false);
    // build adds the root to its parent only after this returns, so the removal is left to an
    // action.
    root_.run(act::removeSelf());
  }
  // Read after the layout's own root, so the embedding element's values win. This also marks them
  // as read in the embedder's attributes, which build later checks for unread ones.
  if (embedding) readProperties(*embedding);
  standInForMissingMembers(layout);
  return layout != nullptr;
}

void LayoutReader::readRoot(const Element& element) {
  if (element.name != root_.className()) {
    element.complain("this layout was read by " + std::string(root_.className()));
  }
  Attributes attributes(element);
  configureNode(root_, attributes, kStageSize);
  readProperties(attributes);
  attributes.complainAboutUnread();
  buildChildren(element, root_);

  // A track reads its node's rest value, so the nodes must be placed and arranged before this.
  for (const Element* timeline : timelines_) readTimeline(*timeline);
  if (!timelines_.empty()) root_.addChild(make<TimelineClock>(root_));
  root_.playTimeline(firstTimeline_);
}

void LayoutReader::readProperties(Attributes& attributes) {
  for (const auto& [name, assign] : binder_.properties_) {
    const auto value = attributes.text(name);
    if (value && !assign(*value)) {
      attributes.element().complain(name + " cannot be \"" + *value + '"');
    }
  }
}

void LayoutReader::buildChildren(const Element& element, Node& node) {
  for (const Element& child : element.children) {
    // A Timeline at any depth is kept as a pointer for later, so it belongs to the root, and the
    // element tree must outlive the reading.
    child.name == "Timeline" ? timelines_.push_back(&child) : build(child, node);
  }
  node.arrange();
}

void LayoutReader::build(const Element& element, Node& parent) {
  Node* node = makeBuiltInNode(element);
  if (!node) node = makeLayoutClass(element.name);
  if (!node) return element.complain("unknown element");

  Attributes attributes(element);
  auto* part = dynamic_cast<LayoutRoot*>(node);
  const bool read =
      part && LayoutReader(*part).read(attributes.text("file").value_or(layoutFileOf(element.name)),
                                       &attributes);

  // A row has no size until its children have, so they measure by the row's parent.
  const Node* frame = &parent;
  while (dynamic_cast<const Stack*>(frame)) frame = frame->parent();
  // Children of a scroll view measure by its content, so "fill" covers all that can be scrolled
  // and not just the window on it.
  const auto* scroller = dynamic_cast<const ScrollView*>(frame);
  parent.addChild(node);
  configureNode(*node, attributes, scroller ? scroller->contentSize() : frame->size());
  bindNames(*node, attributes);
  bindHandler(*node, attributes);
  attributes.complainAboutUnread();
  buildChildren(element, *node);
  // Only now do the part's size, names and inner children stand as the embedding layout gives
  // them.
  if (read) part->Loaded();
}

void LayoutReader::bindNames(Node& node, Attributes& attributes) {
  const auto member = attributes.text("member");
  // The member comes second, so it becomes the node's name when both are given, and a track can
  // target either. emplace keeps the first node of a repeated name.
  for (const auto& name : {attributes.text("id"), member}) {
    if (!name) continue;
    node.setName(*name);
    named_.emplace(*name, &node);
  }
  if (!member) return;
  const auto slot = binder_.members_.find(*member);
  if (slot == binder_.members_.end()) {
    attributes.element().complain("the screen has no member " + *member);
  } else if (slot->second.bound) {
    attributes.element().complain("a second member " + *member);
  } else if (!(slot->second.bound = slot->second.assign(&node))) {
    attributes.element().complain("member " + *member + " is of another kind in the screen");
  }
}

void LayoutReader::bindHandler(Node& node, Attributes& attributes) {
  auto* button = dynamic_cast<Button*>(&node);
  auto* slider = dynamic_cast<Slider*>(&node);
  // On other nodes, "on" and "events" stay unread and are reported as unknown attributes.
  if (!button && !slider) return;
  const Event events = readEvents(attributes);
  const auto name = attributes.text("on");
  if (!name) return;
  const auto handler = binder_.handlers_.find(*name);
  if (handler == binder_.handlers_.end()) {
    attributes.element().complain("the screen has no handler " + *name);
  } else if (button) {
    button->setHandler(handler->second, events);
    button->setBinding(*name, &root_);
  } else {
    slider->setHandler(handler->second);
  }
}

void LayoutReader::standInForMissingMembers(const Element* layout) {
  for (auto& [name, slot] : binder_.members_) {
    // Optional members have no standIn and stay null.
    if (slot.bound || !slot.standIn) continue;
    // Without a layout no member is bound, and a line for each would add nothing to the one fault.
    if (layout) layout->complain("member " + name + " is not bound");
    // The stand-in has a parent, as screens often reach for a member's.
    Node* holder = root_.standIns_.emplace_back(make<Node>()).get();
    auto* standIn = holder->addChild(slot.standIn());
    if (auto* part = dynamic_cast<LayoutRoot*>(standIn)) {
      part->load(layoutFileOf(part->className()));
    }
    slot.assign(standIn);
  }
}

void LayoutReader::readTimeline(const Element& element) {
  Attributes attributes(element);
  Timeline timeline;
  timeline.name = attributes.text("name").value_or("Default Timeline");
  timeline.duration = attributes.number("duration").value_or(0.f);
  // A loop is a timeline whose next is itself. The attribute "next" is then not read, so giving
  // both reports it as unknown.
  timeline.next = attributes.flag("loop").value_or(false) ? timeline.name
                                                          : attributes.text("next").value_or("");
  const bool ambient = attributes.flag("ambient").value_or(false);
  // With several auto timelines, the last one read is played.
  if (attributes.flag("auto").value_or(false)) firstTimeline_ = timeline.name;
  attributes.complainAboutUnread();

  for (const Element& child : element.children) {
    child.name == "Animate" ? readTracks(child, timeline) : readCue(child, timeline);
  }
  std::ranges::stable_sort(timeline.cues, {}, &Timeline::Cue::time);
  ambient ? root_.timelines().addAmbient(std::move(timeline))
          : root_.timelines().add(std::move(timeline));
}

void LayoutReader::readTracks(const Element& element, Timeline& timeline) {
  using enum Timeline::Property;
  static const std::pair<std::string_view, Timeline::Property> kProperties[] = {
      {"position", Position}, {"offset", Position},   {"size", Size},       {"scale", Scale},
      {"scale-x", ScaleX},    {"rotation", Rotation}, {"opacity", Opacity}, {"fade", Fade},
      {"visible", Visible},   {"image", Picture}};

  Attributes attributes(element);
  std::vector<Node*> targets;
  if (!attributes.has("target")) targets.push_back(&root_);
  for (const std::string& name : splitWords(attributes.text("target").value_or(""))) {
    named_.contains(name) ? targets.push_back(named_[name]) : element.complain("no node " + name);
  }
  // choice casts the index to Ease, so the words must stand in the order of its enumerators.
  const Ease curve =
      attributes.choice("ease", {"linear", "in", "out", "in-out", "back"}, Ease::Linear);

  for (const auto& [name, property] : kProperties) {
    const auto keys = parseKeys(element, attributes.text(name).value_or(""), property);
    if (keys.empty()) continue;
    // The keys are sorted, so the last is the latest: a duration of 0.5 with a key at 0.8 becomes
    // 0.8.
    timeline.duration = std::max(timeline.duration, keys.back().time);
    for (Node* target : targets) {
      auto& track = timeline.tracks.emplace_back(Timeline::Track{target, property, curve, keys});
      track.rest = track.read();
      if (name != "offset") continue;
      // For a node resting at (100, 50), an offset of (0, -20) becomes the position (100, 30).
      for (auto& key : track.keys) key.value.numbers += track.rest.numbers;
    }
  }
  attributes.complainAboutUnread();
}

void LayoutReader::readCue(const Element& element, Timeline& timeline) {
  Attributes attributes(element);
  const float time = attributes.number("at").value_or(0.f);
  timeline.duration = std::max(timeline.duration, time);
  if (element.name == "Sound") {
    timeline.cues.push_back({time, [file = attributes.text("file").value_or("")] {
                               Audio::instance().playEffect(file);
                             }});
  } else if (const auto name = attributes.text("on").value_or("");
             element.name == "Call" && binder_.callbacks_.contains(name)) {
    timeline.cues.push_back({time, binder_.callbacks_[name]});
  } else {
    element.complain("expected Animate, Sound, or a Call of one of the screen's callbacks");
  }
  attributes.complainAboutUnread();
}

// A root's loading and the loading of a layout file are the reader's work, so that the root,
// which the reader fills, knows nothing of the reader.
// Mends a screen whose layout could not be read crashing in its Loaded(), which reaches for the
// nodes the layout names: the root, hidden and on its way out, is never told it was loaded.
void LayoutRoot::load(const std::string& file) {
  if (LayoutReader(*this).read(file, nullptr)) Loaded();
}

// The root element's name picks the class. The result is null when the layout is missing or no
// LayoutRoot class has that name. load looks the layout up again, which finds the one the library
// has already parsed.
LayoutRoot* loadLayout(const std::string& file) {
  const Element* layout = LayoutLibrary::instance().layout(file);
  if (!layout) return nullptr;
  auto* root = dynamic_cast<LayoutRoot*>(makeLayoutClass(layout->name));
  if (root) {
    root->load(file);
  } else {
    Log::badAsset("{}: there is no screen class {}", file, layout->name);
  }
  return root;
}

}  // namespace engine
