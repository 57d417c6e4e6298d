#include "features/library/screen/library_numbered_component.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/localization/flip_layout.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryNumberedComponent, Component, _number, _picture, _top10, _numbersSprites);

void LibraryNumberedComponent::SetProperNumber() {
  if (!_number) return;
  const int place = GetObject().GetSiblingIndex();
  // A row longer than the pictures keeps the last ones without a number.
  if (place < 0 || place >= static_cast<int>(_numbersSprites.size())) {
    _number->GetObject().SetActive(false);
    return;
  }
  _number->SetSprite(_numbersSprites[place]);
  _number->SetNativeSize();
}

void LibraryNumberedComponent::StandRightToLeft() {
  const float pictureLeft = _picture ? _picture->GetOffsetMin().x : 0;
  // The badges hold back from the mirror (their children's `FlipParams`): their pictures are drawn for their corners.
  FlipLayout::Flip(GetObject(), false);
  if (_picture && _top10)
    _top10->SetAnchoredX(_top10->GetAnchoredPosition().x + _picture->GetOffsetMin().x - pictureLeft);
}

}  // namespace mivo
