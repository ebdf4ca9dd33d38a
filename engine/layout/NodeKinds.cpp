/*
 * Turns a layout element into a node and the element's attributes into the node's state.
 * makeBuiltInNode only constructs the node; configureNode then gives it size and place, runs the
 * `configure` overload of each kind that it is, applies the attributes common to all nodes and
 * starts its motion. The steps share no state but the node and the Attributes, and later steps
 * read what earlier ones set, so their order matters. Attributes also keeps account of what was
 * read, for complainAboutUnread, so an attribute has to be asked for even where its value is not
 * needed.
 */
#include "engine/layout/NodeKinds.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Stack.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Captions.h"
#include "engine/text/Label.h"
#include "engine/text/NumberLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"

namespace engine {
namespace {

// Kept free on either side of a button's title when the layout gives no `text-width`.
constexpr float kTitlePadding = 12.f;

// A label in the shared "hint" style, made as makeLabel in Styles makes one; that builds on this
// file, so this file does not use it.
Label* HintLabel() {
  auto* label = make<Label>();
  const Element& style = LayoutLibrary::instance().styled("Label", "hint");
  Attributes attributes(style);
  configureNode(*label, attributes, {});
  attributes.complainAboutUnread();
  label->setText("");
  return label;
}

// The constructor's arguments are template arguments, so that each instance is a plain function
// without parameters and fits the table in makeBuiltInNode.
template <class T, auto... kArguments>
Node* makeKind() {
  return make<T>(kArguments...);
}

// "@key" is a caption; anything else is shown as it stands.
void showText(Label& label, const std::string& text) {
  // "@ok" shows the caption "ok". The sign is always taken as the mark of a caption, so plain text
  // cannot begin with it.
  text.starts_with('@') ? label.setCaption(text.substr(1)) : label.setText(text);
}

// The comparison is exact: only 0 and 1 count as edges, and an anchor of 0.3 still centres the
// text.
Align alignmentOf(float anchor) {
  return anchor == 0.f ? Align::Start : anchor == 1.f ? Align::End : Align::Center;
}

// An attribute that is absent leaves the default of TextStyle, except that `align` falls back on
// what the caller passes.
TextStyle readTextStyle(Attributes& in, Align align) {
  TextStyle style;
  style.font = in.text("font").value_or(style.font);
  style.size = in.number("font-size").value_or(style.size);
  style.color = in.color("color").value_or(style.color);
  style.outline = in.number("outline").value_or(style.outline);
  style.outlineColor = in.color("outline-color").value_or(style.outlineColor);
  style.lineHeight = in.number("line-height").value_or(style.lineHeight);
  style.onPaper = in.flag("paper").value_or(false);
  style.align = in.choice("align", {"left", "center", "right"}, align);
  return style;
}

// For text inside another widget, which has no anchor to take an alignment from, so the fallback
// is the centre. Only the text attributes of the style are used; its size or place would be
// ignored.
TextStyle namedTextStyle(const std::string& name) {
  const Element element = LayoutLibrary::instance().styled("Label", name);
  Attributes attributes(element);
  return readTextStyle(attributes, Align::Center);
}

void configure(Label& label, Attributes& in, Size parent) {
  label.setStyle(readTextStyle(in, alignmentOf(label.anchor().x)));
  // Anchors count upwards while the words run from the top down, hence the subtraction: a label
  // anchored at its top edge (y = 1) gives alignmentOf(0), which is Start, and so hangs down from
  // its place.
  label.setVerticalAlign(
      in.choice("valign", {"top", "center", "bottom"}, alignmentOf(1.f - label.anchor().y)));
  if (const auto box = in.size("box", parent)) label.setBox(*box);
  if (const auto width = in.size("width", parent)) label.setMaxWidth(width->width);
  if (const auto text = in.text("text")) showText(label, *text);
}

void configure(NumberLabel& label, Attributes& in, Size) {
  if (const auto font = in.text("font")) label.setFont(*font);
  label.setText(in.text("text").value_or(""));
}

void configure(Sprite& sprite, Attributes& in, Size) {
  if (const auto picture = in.text("image")) sprite.setPicture(*picture);
  if (const auto fit = in.choice("fit", {"contain", "cover", "stretch"})) {
    // `choice` gives the index of the word, so the words have to stand in the order of the
    // enumerators of Sprite::Fit.
    sprite.setFit(static_cast<Sprite::Fit>(*fit));
  }
  sprite.setFraction(in.number("fraction").value_or(1.f));
}

void configure(Button& button, Attributes& in, Size) {
  button.setPicture(in.text("image").value_or(""));
  button.setPicture(in.text("image-down").value_or(""), Button::State::Highlighted);
  button.setPicture(in.text("image-disabled").value_or(""), Button::State::Disabled);
  button.setEnabled(in.flag("enabled").value_or(true));
  button.setHighlighted(in.flag("highlighted").value_or(false));
  button.setDips(in.flag("dip").value_or(true));
  button.setSilent(in.flag("silent").value_or(false));
  // The layout that a tap on it opens, whose pictures are decoded and uploaded while the finger is
  // down, or from when the pointer comes over it.
  if (const auto opens = in.text("opens")) {
    // layoutPictures returns an empty list for a file it does not know, so without this check a
    // misspelt name would silently ready nothing.
    const std::vector<std::string> files = layoutFiles();
    if (std::ranges::find(files, *opens) == files.end()) {
      in.element().complain("opens " + *opens + ", which is no layout");
    } else {
      // The name is copied into the handler, which runs long after the attributes have been read.
      const auto readyAhead = [file = *opens] { readyLayoutAhead(file); };
      button.setOnPress(readyAhead);
      button.setOnHover(readyAhead);
    }
  }
  // A button that closes a screen covering another: from when the pointer comes over it, what the
  // screen covers comes up again where it was let go beneath, so that the tap shows it at once.
  if (in.flag("closes").value_or(false)) {
    button.setOnHover([] { TextureCache::instance().readyRevealed(); });
  }
  // The keys that tap it: `escape` for the screen's way out (its close or back button), `enter`
  // for a question's default answer, `key` for any other, such as a pad's digit. A dialog's `main`
  // button answers Enter too, unless `enter="false"` says that it gives consent or loses something.
  TouchDispatcher& keys = Director::instance().touches();
  if (in.flag("escape").value_or(false)) keys.answerKey(button, TouchDispatcher::kEscape);
  // Three cases count here. With `enter` absent, `main` alone decides setMain; `enter="true"`
  // makes the button answer the key itself, whether it is main or not; `enter="false"` keeps a
  // `main` button from being set as one.
  const auto enter = in.flag("enter");
  if (enter.value_or(false)) keys.answerKey(button, TouchDispatcher::kReturn);
  button.setMain(in.flag("main").value_or(false) && enter.value_or(true));
  if (const auto key = in.text("key"); key && !key->empty()) keys.answerKey(button, *key);

  // These three are read outside the `if`, so that they count as read on a button without text
  // too.
  const std::string style = in.text("text-style").value_or("");
  const Vec2 shift = in.pair("text-offset").value_or(Vec2{});
  const auto width = in.number("text-width");
  if (const auto text = in.text("text")) {
    Label& title = button.title();
    if (!style.empty()) title.setStyle(namedTextStyle(style));
    title.setPosition(button.size().center() + shift);
    // The title is centred on the shifted point, so a shift costs width on both sides. On a button
    // 200 wide with a shift of 10 the limit is 200 - 2 * (12 + 10) = 156: centred at 110, the
    // title runs from 32 to 188 and keeps its padding of 12 on the nearer side.
    title.setMaxWidth(
        width.value_or(button.size().width - 2 * (kTitlePadding + std::abs(shift.x))));
    showText(title, *text);
  }
}

void configure(Stack& stack, Attributes& in, Size) {
  // "Grid" is made just as "Column" is, with one column; this attribute is what gives it more.
  if (const auto columns = in.number("columns")) stack.setColumns(static_cast<int>(*columns));
  stack.setGap(in.pair("gap").value_or(Vec2{8, 8}));
  stack.setKeepsGaps(in.flag("keep-gaps").value_or(false));
  // In the order of the words below, whose index picks the entry; the fallback 1 is the centre. A
  // word added there needs its entry here.
  const Vec2 alignments[] = {{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}};
  stack.setAlignment(
      alignments[in.choice("align", {"left", "center", "right", "top", "bottom"}).value_or(1)]);
}

void configure(Clip& clip, Attributes& in, Size) {
  clip.setInverted(in.flag("inverted").value_or(false));
}

void configure(ScrollView& view, Attributes& in, Size parent) {
  view.setDirection(in.choice("direction", {"horizontal", "vertical", "both"}, view.direction()));
  view.setBounces(in.flag("bounce").value_or(true));
  view.setClips(in.flag("clip").value_or(true));
  if (!in.flag("bar").value_or(true)) view.setScrollBarOpacity(0);
  view.setGround(in.color("ground"));
  view.setRowsApart(in.flag("rows-apart").value_or(false));
  // `content` is measured against the view's parent, not against the view. Without it the content
  // is as large as the view.
  view.setContentSize(in.size("content", parent).value_or(view.size()));
  // Comes after the direction and the content size, which settle where the start is.
  view.scrollToStart();
  if (const auto text = in.text("empty")) {
    Label* notice = HintLabel();
    // The notice may take four fifths of the width: 320 in a view 400 wide.
    notice->setBox({view.size().width * 0.8f, 0});
    notice->setPosition(view.size().center());
    showText(*notice, *text);
    view.setEmptyNotice(notice);
  }
}

void configure(PageView& view, Attributes& in, Size) {
  if (const auto picture = in.text("indicator")) view.setIndicator(*picture);
}

void configure(Slider& slider, Attributes& in, Size) {
  // Noted before the pictures are set and put back afterwards, so that a size from the layout
  // holds whatever setPictures does to it. A slider without a size keeps what setPictures leaves.
  const Size size = slider.size();
  slider.setPictures(in.text("track").value_or(""), in.text("fill").value_or(""),
                     in.text("thumb").value_or(""));
  if (!size.empty()) slider.setSize(size);
}

void configure(EditBox& box, Attributes& in, Size) {
  if (const auto style = in.text("text-style")) box.setStyle(namedTextStyle(*style));
  box.setMaxLength(static_cast<std::size_t>(in.number("max-length").value_or(0)));
  box.setMasked(in.flag("masked").value_or(false));
  box.setDigitsOnly(in.flag("digits").value_or(false));
  if (const auto text = in.text("placeholder")) {
    // Unlike showText, this looks the caption up at once and hands over the finished text.
    box.setPlaceholder(text->starts_with('@') ? caption(text->substr(1)) : *text);
  }
}

void configure(Particles& particles, Attributes& in, Size) {
  // "2 0.5" gives 2 with a variation of 0.5, while a lone "2" gives 2 with none. The space tells
  // them apart, so that whatever `pair` puts in y for a single number is not taken for a
  // variation.
  const auto spread = [&in](std::string_view name, Spread fallback) {
    const bool varies = in.text(name).value_or("").find(' ') != std::string::npos;
    const auto pair = in.pair(name);
    return pair ? Spread{pair->x, varies ? pair->y : 0.f} : fallback;
  };
  const auto opacity = [&in](std::string_view name, float fallback) {
    return static_cast<std::uint8_t>(in.number(name).value_or(fallback));
  };
  ParticleStyle style;
  style.picture = in.text("image").value_or("");
  style.count = static_cast<int>(in.number("count").value_or(style.count));
  style.duration = in.number("duration").value_or(style.duration);
  style.life = spread("life", style.life);
  style.speed = spread("speed", style.speed);
  style.direction = spread("direction", style.direction);
  style.spin = spread("spin", style.spin);
  style.startSize = spread("start-size", style.startSize);
  style.endScale = in.number("end-scale").value_or(style.endScale);
  style.area = in.pair("area").value_or(style.area);
  style.gravity = in.pair("gravity").value_or(style.gravity);
  // The end colour falls back on the start colour, and the opacities on 255 and 0, so particles
  // fade out in their own colour unless the layout says otherwise.
  const Color start = in.color("start-color").value_or(kWhite);
  style.startColor = start.withAlpha(opacity("start-opacity", 255));
  style.endColor = in.color("end-color").value_or(start).withAlpha(opacity("end-opacity", 0));
  particles.setStyle(std::move(style));
}

void configure(Skeleton& figure, Attributes& in, Size) {
  // makeBuiltInNode has already used the file, but through an Attributes of its own; asking again
  // marks it as read in this one.
  in.text("file");
  if (const auto skin = in.text("skin")) figure.setSkin(*skin);
  figure.setAnimation(0, in.text("animation").value_or("stand"), in.flag("loop").value_or(true));
}

// Tries the kinds in the order given and runs the overload of every one that the node is or
// derives from. A class derived from two of them is configured twice, and the later kind has the
// last word.
template <class... Kinds>
void configureAs(Node& node, Attributes& in, Size parent) {
  ((dynamic_cast<Kinds*>(&node) ? configure(static_cast<Kinds&>(node), in, parent) : void()), ...);
}

// Small decorative movements that need no timeline.
void startMotion(Node& node, Attributes& in) {
  // In the order of the words below, as the index of the word is cast to it.
  enum Motion { Bob, Pulse, Spin, Glimmer };
  const auto motion = in.choice("motion", {"bob", "pulse", "spin", "glimmer"});
  if (!motion) return;
  // The pulse swells from the scale that the layout gave and returns to it: at 0.5 it goes to 0.54
  // and back. So `scale` must be applied before this function runs.
  const float scale = node.scaleY();
  // Neighbours would otherwise move in step.
  const float beat = Random::display().real(0.65f, 0.8f);
  const auto toAndFro = [&node](Action there, Action back) {
    node.run(act::repeatForever(act::sequence({std::move(there), std::move(back)})));
  };
  switch (static_cast<Motion>(*motion)) {
    case Bob:
      node.setStepsWholePixels(true);
      // Both moves are relative and cancel out, so the node bobs about wherever place() put it.
      return toAndFro(act::moveBy(beat, {0, 6}, Ease::InOut),
                      act::moveBy(beat, {0, -6}, Ease::InOut));
    case Pulse:
      return toAndFro(act::scaleTo(beat, scale * 1.08f, Ease::InOut),
                      act::scaleTo(beat, scale, Ease::InOut));
    case Spin:
      node.setStepsWholePixels(true);
      // A whole turn each time, so that one round joins the next without a jump.
      return node.run(act::repeatForever(act::rotateBy(16.f, 360.f)));
    case Glimmer: return toAndFro(act::fadeTo(beat, 0.5f), act::fadeTo(beat, 1.f));
  }
}

// With no `at` a node lies in the middle of its parent; one that has no size of its own either
// covers its parent. A layout's root stays where code puts it.
void place(Node& node, Attributes& in, Size parent) {
  const bool isScreen = dynamic_cast<LayoutRoot*>(&node);
  // These take their size from their content or picture, so they are never stretched over the
  // parent for want of a `size`.
  const bool sizesItself = dynamic_cast<Sprite*>(&node) || dynamic_cast<Label*>(&node) ||
                           dynamic_cast<NumberLabel*>(&node) || dynamic_cast<Stack*>(&node) ||
                           dynamic_cast<Particles*>(&node) || dynamic_cast<Skeleton*>(&node) ||
                           in.has("image") || in.has("track");
  if (const auto size = in.size("size", parent)) {
    node.setSize(*size);
  } else if (node.size().empty() && !sizesItself && !in.has("at")) {
    node.setSize(parent);
  }

  const auto at = in.place("at", parent);
  // Judged after the size is settled, so a node given exactly its parent's size counts too. One
  // with a motion does not: it is centred and anchored in its middle instead, so that it swells
  // and turns about that point.
  const bool covers = !sizesItself && node.size() == parent && !in.has("motion");
  // A bare Node in a parent of 300 by 200 has just been given that size, so it covers: its
  // position is left alone and its anchor goes to the corner. A smaller node without `at` is
  // centred at (150, 100). A screen without a parent is moved only if it has an `at`.
  if (at || !(covers || (isScreen && !node.parent()))) {
    node.setPosition(at ? at->position : parent.center());
    node.setAnchor(at ? at->anchor : Vec2{0.5f, 0.5f});
  } else if (covers) {
    node.setAnchor({});
  }
  if (const auto anchor = in.pair("anchor")) {
    // Without a place of its own the node stays where it is, and only turns about the new point.
    const Vec2 shift = *anchor - node.anchor();
    // Moves the position by as much as the anchor moves, which keeps the node's area where it was.
    // A node of 100 by 50 centred at (150, 100) that gets the anchor (0, 0) moves its position to
    // (100, 75), the corner it already had. With an `at`, the new anchor point itself goes to that
    // place.
    if (!at && !isScreen) {
      node.setPosition(node.position() +
                       Vec2{shift.x * node.size().width, shift.y * node.size().height});
    }
    node.setAnchor(*anchor);
  }
}

}  // namespace

Node* makeBuiltInNode(const Element& element) {
  static const std::map<std::string_view, Node* (*)()> kinds{
      {"Node", makeKind<Node>},
      {"Sprite", makeKind<Sprite>},
      {"Panel", makeKind<Panel>},
      {"Fill", makeKind<Fill>},
      {"Label", makeKind<Label>},
      {"Number", makeKind<NumberLabel>},
      {"Button", makeKind<Button>},
      {"Row", makeKind<Stack, Stack::kOneRow>},
      {"Column", makeKind<Stack, Stack::kOneColumn>},
      {"Grid", makeKind<Stack, Stack::kOneColumn>},
      {"Clip", makeKind<Clip>},
      {"Scroll", makeKind<ScrollView>},
      {"Table", makeKind<TableView>},
      {"Pages", makeKind<PageView>},
      {"Slider", makeKind<Slider>},
      {"EditBox", makeKind<EditBox>},
      {"Particles", makeKind<Particles>},
  };
  // Stands apart from the table because its constructor needs the file names, and the table's
  // functions take no arguments.
  if (element.name == "Figure") {
    const std::string file = Attributes(element).text("file").value_or("");
    return make<Skeleton>(file + ".json", file + ".atlas");
  }
  const auto found = kinds.find(element.name);
  return found == kinds.end() ? nullptr : found->second();
}

void configureNode(Node& node, Attributes& in, Size parent) {
  place(node, in, parent);
  // Has to follow place(): titles, scroll contents and sliders are laid out from the node's size,
  // and labels take their alignment from its anchor.
  configureAs<Label, NumberLabel, Sprite, Button, Stack, Clip, ScrollView, PageView, Slider,
              EditBox, Particles, Skeleton>(node, in, parent);

  // From here on an absent attribute leaves the node as it is, so what a class set in its
  // constructor stays. Many of the `configure` overloads set a default instead.
  if (const auto scale = in.pair("scale")) {
    node.setScaleX(scale->x);
    node.setScaleY(scale->y);
  }
  if (const auto degrees = in.number("rotation")) node.setRotation(*degrees);
  if (const auto visible = in.flag("visible")) node.setVisible(*visible);
  if (const auto opacity = in.number("opacity"))
    node.setOpacity(static_cast<std::uint8_t>(*opacity));
  if (const auto fade = in.number("fade")) node.setFade(*fade);
  // A label has already taken `color` as its text colour in readTextStyle, so the node's own
  // colour is left alone.
  if (const auto color = in.color("color"); color && !dynamic_cast<Label*>(&node))
    node.setColor(*color);
  if (const auto blend = in.choice("blend", {"normal", "add"}))
    node.setBlend(static_cast<Blend>(*blend));
  if (const auto tag = in.number("tag")) node.setTag(static_cast<int>(*tag));
  if (const auto zOrder = in.number("z")) node.setZOrder(static_cast<int>(*zOrder));
  if (const auto every = in.flag("every-frame")) node.setMovesEveryFrame(*every);
  // A tooltip or drop-down that its screen shows and hides, which Escape hides before it closes
  // the screen.
  if (in.flag("pop-up").value_or(false)) Director::instance().touches().hideOnEscape(node);
  startMotion(node, in);
}

}  // namespace engine
