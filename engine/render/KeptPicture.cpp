#include "engine/render/KeptPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Within a 256th of a pixel, well under what the rasteriser tells apart.
constexpr float kOnACorner = 1.f / 256.f;

bool within(const Rect& inner, const Rect& outer) {
  return inner.left() >= outer.left() && inner.right() <= outer.right() &&
         inner.bottom() >= outer.bottom() && inner.top() <= outer.top();
}

Rect hull(const Rect& one, const Rect& other) {
  const float left = std::min(one.left(), other.left());
  const float bottom = std::min(one.bottom(), other.bottom());
  return {left, bottom, std::max(one.right(), other.right()) - left,
          std::max(one.top(), other.top()) - bottom};
}

}  // namespace

void KeptPicture::letGo() {
  spare_.reset();
  moved_ = false;
  frontMoved_ = false;
  if (canvas_) canvas_->letGoOfPictures();
  canvas_.reset();
  picture_.reset();
  if (frontCanvas_) frontCanvas_->letGoOfPictures();
  frontCanvas_.reset();
  frontPicture_.reset();
}

bool KeptPicture::placeAround(Canvas& canvas, const Rect& view, const Rect& bounds, Vec2 move) {
  // A quarter of the view each way: a hand's drag across much of the window stays within it.
  const Size margin = view.size * 0.25f;
  const Rect around{view.origin - Vec2{margin.width, margin.height},
                    {view.size.width + 2 * margin.width, view.size.height + 2 * margin.height}};
  // Nothing past the branch's bounds but what the view itself shows. A see-through picture, as a
  // list's rows, takes its margins whatever its bounds, so that it keeps its size wherever the
  // view goes: held to the bounds, it was made anew whenever a hand took the view near an end and
  // back, the warehouse's a few times a stroke, each time its memory touched afresh and painted
  // whole, where the same picture moved on paints only what comes in.
  const Rect room = hull(bounds, view);
  Rect wanted = around.intersection(room);
  if (seeThrough_) {
    // Across the way it moves, a list's bounds are those of its view.
    const bool alongX = room.size.width > view.size.width;
    const bool alongY = room.size.height > view.size.height;
    const Rect across = wanted;
    wanted = around;
    if (!alongX) {
      wanted.origin.x = across.left();
      wanted.size.width = across.size.width;
    }
    if (!alongY) {
      wanted.origin.y = across.bottom();
      wanted.size.height = across.size.height;
    }
  }
  const float perPoint = canvas.pixelsPerPoint();
  if (wanted.size.width <= 0.f || wanted.size.height <= 0.f || perPoint <= 0.f) return false;
  // Its bottom left corner on a pixel's corner where it is drawn, at or past the one wanted, so
  // that the picture is copied pixel for pixel.
  Vec2 corner = canvas.snap(wanted.origin + move) - move;
  if (corner.x > wanted.left()) corner.x -= 1.f / perPoint;
  if (corner.y > wanted.bottom()) corner.y -= 1.f / perPoint;
  const int width =
      static_cast<int>(std::ceil((wanted.right() - corner.x) * perPoint - kOnACorner));
  const int height = static_cast<int>(std::ceil((wanted.top() - corner.y) * perPoint - kOnACorner));
  Device* device = canvas.device();
  if (!picture_ ||
      picture_->pixelSize() != Size(static_cast<float>(width), static_cast<float>(height))) {
    letGo();
    Picture* texture =
        device->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return false;
    device->setPictureFilter(texture, SDL_ScaleModeNearest);
    picture_ = std::make_unique<Texture>(
        texture, Size(static_cast<float>(width), static_cast<float>(height)));
    canvas_ = std::make_unique<Canvas>(device);
    canvas_->paintIntoKeptPicture();
    canvas_->clearSeeThrough(seeThrough_);
  }
  // Whatever the picture held, it is painted whole for its new place.
  canvas_->targetLost();
  if (frontCanvas_) frontCanvas_->targetLost();
  frontFresh_ = true;
  // Rows kept apart over art are painted where they are, as a screenshot paints them: a quad held
  // where it was painted when it moved by less than half a pixel, as a row's icon beside a count
  // that changes its width, would show in the picture over the art otherwise than painted afresh.
  canvas_->setHoldStill(canvas.holdsStill() && !seeThrough_);
  // From the copies at the size drawn wherever the window draws from them, as it does the branch
  // drawn as ever: the buildings under a puff of smoke are painted again copied texel for pixel
  // each time it moves, where filtered they were sampled again.
  canvas_->setSizedCopies(canvas.makesSizedCopies());
  area_ = {corner, {static_cast<float>(width) / perPoint, static_cast<float>(height) / perPoint}};
  pixelsPerPoint_ = perPoint;
  fresh_ = true;
  return true;
}

bool KeptPicture::moveOn(Canvas& canvas, const Rect& view, const Rect& bounds) {
  if (!picture_ || !canvas_ || !picture_->uploaded(0)) return false;
  const Size pixels = picture_->pixelSize();
  const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
  // The view in its middle, as placeAround places it, and kept within the branch's bounds and the
  // view where those leave room for it.
  const Rect room = hull(bounds, view);
  const auto along = [](float wanted, float least, float most) {
    return most < least ? wanted : std::clamp(wanted, least, most);
  };
  const Vec2 middle = view.center();
  const Vec2 wanted{
      along(middle.x - area_.size.width / 2, room.left(), room.right() - area_.size.width),
      along(middle.y - area_.size.height / 2, room.bottom(), room.top() - area_.size.height)};
  // By whole pixels from where it is, so that what stays is the same pixels.
  const float right = std::round((area_.left() - wanted.x) * pixelsPerPoint_);
  const float up = std::round((wanted.y - area_.bottom()) * pixelsPerPoint_);
  const int byRight = static_cast<int>(right), byDown = static_cast<int>(up);
  const Rect moved{{area_.left() - right / pixelsPerPoint_, area_.bottom() + up / pixelsPerPoint_},
                   area_.size};
  if ((byRight == 0 && byDown == 0) || std::abs(byRight) >= width || std::abs(byDown) >= height ||
      !within(view, moved)) {
    return false;
  }
  Device* device = canvas.device();
  if (!spare_ || !spare_->uploaded(0)) {
    Picture* made =
        device->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) return false;
    device->setPictureFilter(made, SDL_ScaleModeNearest);
    spare_ = std::make_unique<Texture>(made, pixels);
  }
  Picture*& spare = spare_->heldPicture();
  // What came in holds nothing of the picture before: a band across it, and one down its side.
  std::vector<TexelBox> cameIn;
  const int keptTop = std::max(byDown, 0), keptBottom = height + std::min(byDown, 0);
  if (byDown > 0) cameIn.push_back({0, 0, width, byDown});
  if (byDown < 0) cameIn.push_back({0, keptBottom, width, height});
  if (byRight > 0) cameIn.push_back({0, keptTop, byRight, keptBottom});
  if (byRight < 0) cameIn.push_back({width + byRight, keptTop, width, keptBottom});
  const SDL_Rect from{std::max(-byRight, 0), std::max(-byDown, 0), width - std::abs(byRight),
                      height - std::abs(byDown)};
  const SDL_Rect to{std::max(byRight, 0), std::max(byDown, 0), from.w, from.h};
  // A device copies no picture over itself: the pixels that stay are shifted into the spare,
  // which becomes the picture, and the picture before is the spare for what moves next.
  const auto shift = [&](Texture& picture) {
    Picture* own = picture.upload(device, 0);
    int ownBlend = SDL_BLENDMODE_NONE;
    device->pictureBlend(own, &ownBlend);
    device->setPictureBlend(own, SDL_BLENDMODE_NONE);
    device->setPictureBlend(spare, SDL_BLENDMODE_NONE);
    Picture* target = device->target();
    const bool shifted = device->setTarget(spare) == 0 && device->copy(own, &from, &to) == 0;
    device->setTarget(target);
    if (shifted) {
      device->setPictureBlend(spare, ownBlend);
      picture.swapPainted(spare);
    }
    device->setPictureBlend(own, ownBlend);
    return shifted;
  };
  // Not shifted, or its canvas not holding the frame before, it is painted whole where it moved.
  if (!shift(*picture_) || !canvas_->targetMoved(byRight, byDown, cameIn, spare)) {
    area_ = moved;
    canvas_->targetLost();
    fresh_ = true;
    if (frontCanvas_) frontCanvas_->targetLost();
    frontFresh_ = true;
    return true;
  }
  area_ = moved;
  moved_ = true;
  ++movesOn_;
  // The front's picture, of the first with the front over it, moves on as the first did, and is
  // painted only where its pixels came in and where the first was painted.
  if (frontCanvas_ && frontPicture_ && !frontFresh_ && frontPicture_->uploaded(0) &&
      shift(*frontPicture_) &&
      frontCanvas_->targetMoved(byRight, byDown, cameIn, spare, picture_.get())) {
    frontMoved_ = true;
    ++frontMovesOn_;
  } else {
    if (frontCanvas_) frontCanvas_->targetLost();
    frontFresh_ = true;
  }
  return true;
}

namespace {

// SDL's software renderer does not copy a picture texel for pixel, so what it copies would not be
// what drawing the branch itself paints; there the branch is drawn as ever.
bool copiesExactly(Device* device) {
  SDL_RendererInfo info;
  return device && device->describe(&info) == 0 && std::string_view(info.name) != "software";
}

}  // namespace

bool KeptPicture::draw(Canvas& canvas, const Pen& pen, const Rect& bounds, const Branch& branch) {
  return draw(canvas, pen, bounds, branch, {}, {});
}

bool KeptPicture::paintInto(Canvas& window, Canvas& kept, Texture& picture, bool fresh, int& paints,
                            bool moved) {
  if (!kept.end() && !fresh && !moved) return true;
  Device* device = window.device();
  // Painted now, between the window's frame written down and painted, into the picture alone.
  Picture* target = device->target();
  int mode = SDL_BLENDMODE_NONE;
  device->drawBlend(&mode);
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device->drawColor(&red, &green, &blue, &alpha);
  if (device->setTarget(picture.upload(device, 0)) != 0) return false;
  // What the picture's canvas clears to where it paints anew: nothing, for a see-through picture.
  if (seeThrough_) device->setDrawColor(0, 0, 0, 0);
  kept.paint();
  ++paints;
  device->setTarget(target);
  device->setDrawColor(red, green, blue, alpha);
  device->setDrawBlend(mode);
  // A window that shows the picture where it was paints it again only where it changed.
  const std::optional<std::vector<TexelBox>> where = kept.paintedWhere();
  // Moved on, the picture was taken as painted anew when its pixels were shifted: what showed it
  // before paints it whole, and the front's picture, moved on with it, only where it was painted.
  if (where && !fresh) {
    picture.repaintedIn(*where);
  } else {
    picture.repainted();
  }
  return true;
}

bool KeptPicture::draw(Canvas& canvas, const Pen& pen, const Rect& bounds, const Branch& branch,
                       const Branch& movers, const Branch& front) {
  const Transform& placed = pen.transform;
  // Drawn over what the window is cleared to, as the picture is painted, and copied as it is.
  const bool copied = pen.tint.a == 255 && pen.blend == Blend::Normal;
  if (!copiesExactly(canvas.device()) || placed.b != 0.f || placed.c != 0.f || !copied) {
    letGo();
    return false;
  }
  const Vec2 move{placed.tx, placed.ty};
  Pen unmoved = pen;
  unmoved.transform.tx = unmoved.transform.ty = 0.f;
  const Rect clip = canvas.clip();
  const Rect view{clip.origin - move, clip.size};
  const auto onACorner = [&] {
    const Vec2 corner = area_.origin + move;
    const Vec2 off = canvas.snap(corner) - corner;
    return std::abs(off.x) * pixelsPerPoint_ < kOnACorner &&
           std::abs(off.y) * pixelsPerPoint_ < kOnACorner;
  };
  const bool holds = picture_ && picture_->uploaded(0) &&
                     canvas.pixelsPerPoint() == pixelsPerPoint_ && within(view, area_) &&
                     onACorner();
  // Left by the view as a hand drags it, the picture moves on where it can, and only what comes
  // in is painted.
  const Rect reach = unmoved.transform.apply(bounds);
  const bool movesOn = !holds && picture_ && picture_->uploaded(0) &&
                       canvas.pixelsPerPoint() == pixelsPerPoint_ && onACorner() &&
                       moveOn(canvas, view, reach);
  if (!holds && !movesOn && !placeAround(canvas, view, reach, move)) {
    letGo();
    return false;
  }

  const Size pixels = picture_->pixelSize();
  canvas_->begin(area_, {0.f, 0.f, pixels.width, pixels.height});
  branch(*canvas_, unmoved);
  // A lively quad drawn over a see-through picture in the window would round otherwise than in it.
  if (!seeThrough_) canvas_->liftLively();
  const int paintsBefore = paints_;
  if (!paintInto(canvas, *canvas_, *picture_, fresh_, paints_, moved_)) {
    letGo();
    return false;
  }
  if (paints_ != paintsBefore && !canvas_->paintedInPart()) ++paintedWhole_;
  fresh_ = false;
  moved_ = false;
  Texture* shownPicture = picture_.get();
  bool fronted = false;
  // The front's picture is drawn with the window's pen as the first one is, which holds only for
  // a pen that leaves its colours as they are.
  const bool white = pen.tint.r == 255 && pen.tint.g == 255 && pen.tint.b == 255;
  if (front && white) {
    Device* device = canvas.device();
    if (!frontPicture_) {
      Picture* texture =
          device->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(pixels.width), static_cast<int>(pixels.height));
      if (texture) {
        device->setPictureFilter(texture, SDL_ScaleModeNearest);
        frontPicture_ = std::make_unique<Texture>(texture, pixels);
        frontCanvas_ = std::make_unique<Canvas>(device);
        frontCanvas_->paintIntoKeptPicture();
        frontFresh_ = true;
      }
    }
    if (frontCanvas_) {
      frontCanvas_->setHoldStill(canvas.holdsStill());
      frontCanvas_->setSizedCopies(canvas.makesSizedCopies());
      frontCanvas_->begin(area_, {0.f, 0.f, pixels.width, pixels.height});
      frontCanvas_->draw(*picture_, {Transform{}, {255, 255, 255, 255}, Blend::Normal}, area_);
      front(*frontCanvas_, unmoved);
      // With nothing of the front in the picture, the first picture alone is shown.
      if (frontCanvas_->quadsSoFar() > 1) {
        frontCanvas_->liftLively(picture_.get());
        if (!paintInto(canvas, *frontCanvas_, *frontPicture_, frontFresh_, frontPaints_,
                       frontMoved_)) {
          letGo();
          return false;
        }
        frontFresh_ = false;
        frontMoved_ = false;
        shownPicture = frontPicture_.get();
        fronted = true;
      }
    }
  }
  const Rect shown{area_.origin + move, area_.size};
  if (seeThrough_ && laidWhereItDraws_ && !fronted) {
    // Laid over the window only where it draws anything: laid whole, the picture, mostly
    // see-through where its rows are few (the skill pages), had the window paint its whole box
    // again in each frame that moved it, the art beneath copied and the picture read over it,
    // where the rows drawn as ever had it paint only their own boxes.
    constexpr int kTile = 32;
    const Size pixels = picture_->pixelSize();
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    for (const TexelBox& box : canvas_->tilesPainted(kTile, width, height)) {
      const auto points = [this](int texels) {
        return static_cast<float>(texels) / pixelsPerPoint_;
      };
      const Rect part{shown.left() + points(box.left), shown.top() - points(box.bottom),
                      points(box.right - box.left), points(box.bottom - box.top)};
      canvas.draw(
          *shownPicture, {Transform{}, pen.tint, Blend::Over}, part,
          {static_cast<float>(box.left) / pixels.width, static_cast<float>(box.top) / pixels.height,
           static_cast<float>(box.right) / pixels.width,
           static_cast<float>(box.bottom) / pixels.height});
    }
  } else {
    canvas.draw(*shownPicture, {Transform{}, pen.tint, seeThrough_ ? Blend::Over : Blend::Normal},
                shown);
  }
  const int from = canvas.commandsSoFar();
  canvas.drawLifted(*canvas_, {shown.left(), shown.top()});
  if (movers) movers(canvas, pen);
  if (front && !fronted) {
    front(canvas, pen);
  } else if (fronted) {
    const int to = canvas.commandsSoFar();
    canvas.drawLifted(*frontCanvas_, {shown.left(), shown.top()});
    canvas.drawFrontAgain(*frontCanvas_, *picture_, pen.tint, shown, from, to);
  }
  return true;
}

}  // namespace engine
