#include "features/library/screen/library_numbered_component.h"

#include "engine/ui/sprite_image.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryNumberedComponent, Component, _number, _numbersSprites);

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

}  // namespace mivo
