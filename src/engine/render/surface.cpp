/*
 * Moves a surface's pixels between memory, their source and the device: reading fetches what
 * memory lacks, editing gathers a changed block, and the device takes that block and lets spare
 * pixels go.
 */
#include "engine/render/surface.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/services.h"
#include "engine/render/render_device.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"

namespace engine {

namespace {

struct DecodedPage {
  std::string file;
  Image image;
};

/// Sprites are cut from a page in bursts, as a scene starts; the page is kept for the rest of the frame only.
PerRun<DecodedPage> lastPage;
const PhaseStep kForgetLastPage(Phase::Commit, [] { *lastPage = {}; });

}  // namespace

Surface::Surface(Image image) : _size(image.GetSize()), _image(std::move(image)) {}

Surface::Surface(std::string file, Vector2Int size) : _file(std::move(file)), _size(size) {}

const Image& Surface::GetImage() {
  // Clearing the flag here lets later reads come from memory until the next drawing.
  if (std::exchange(_isDrawnInto, false)) _image = Services::Get<RenderDevice>().ReadBack(*this);
  if (_image.pixels.empty() && _source) {
    _image = _source();
    // A source that gives another size leaves a blank image of the promised one.
    if (_image.GetSize() != _size) _image = Image(_size);
  }
  return _image;
}

Image& Surface::Edit(const PixelRect& block) {
  // Must come before the source is dropped, since the pixels may have been let go and need it to
  // return.
  GetImage();
  _source = nullptr;
  _premultiplied.reset();
  _changes = _changes.Union(block.Intersection(_image.GetRect()));
  return _image;
}

Image Surface::CutFromPage(const PixelRect& block) const {
  if (lastPage.file != _file) lastPage = DecodedPage{_file, ReadPage()};
  return lastPage.image.Cut(block);
}

Image Surface::ReadPage() const {
  std::optional<Image> page = Image::Decode(Content::Read(_file).value_or(""), _file);
  if (page && page->GetSize() == _size) return std::move(*page);
  Log::ErrorOnce(fmt::format("The atlas page \"{}\" is missing or damaged", _file));
  return Image(_size);
}

void Surface::MarkTakenUp() {
  // Pixels go only if the source still gives them and no edit waits to be taken.
  if (_source && _changes.IsEmpty() && !_isDrawnInto) _image = {};
}

PixelRect Surface::TakeChanges() { return std::exchange(_changes, {}); }

}  // namespace engine
