// The held items' handlers that have no behaviour of their own. Each row is a component class under its name.

#include "game/animations/handlers/held_item_handler.h"
#include "game/animations/level_ca_hiding_handlers.h"

namespace game {
namespace {

using namespace CAEntries;
using enum CharacterHandType;

// One handler class as data. The tables below own their rows for the whole run, and both the
// registered types and the handlers are built from them.
struct Row {
  // A view, not a copy, so it has to point at a string literal or something that lives as long. It
  // must be unique across both tables and the registered components, because TabledHandler finds
  // its Type by this name alone.
  std::string_view className;
  // Copied into each handler that is created, so the row itself stays unchanged.
  HeldItemTraits traits;
};

// Points the thumbnail at a ticket picture named after the entry and keeps the rest.
// Once("CreditCard_Paying", "Credit_Card") gets the thumb path "Ticket/CreditCard_Paying", while
// its folder override stays "Credit_Card". The entry is taken by value, so the caller's is
// untouched.
LevelCAConfig WithTicket(LevelCAConfig entry) {
  entry.thumbPathOverride = "Ticket/" + entry.name;
  return entry;
}

/// The animation shows pictures that belong to no worn skin.
LevelCAConfig LoopWithProps(std::string name) { return {.name = std::move(name), .ensureRequiredTextures = true}; }

// Fields must be written in the order HeldItemTraits declares them, as designated initializers
// require. The order of entries matters where firstEntryHand is set, since it applies to index 0:
// pouring plays Pouring_L in the left hand and the other two in the right. The camera's explicit
// None keeps the item where it is for Using_Camera, while Taking_A_Selfie moves it to the left
// hand. A handWhenAdded overrides both, so the basket is in the right hand for every entry.
// lockedAnimation is a whole path and need not match the folder, as the wheelchair shows.
const auto kItemsInHand = std::to_array<Row>({
    {"LevelCAAirFreshnerItemHandler",
     {.folder = "Smelling", .hand = LeftHand, .entries = {Once("Smelling_Good_Smell"), Once("Smelling_Bad_Smell")}}},
    {"LevelCAAlarmClockItemHandler",
     {.folder = "Alarm_Clock", .hand = LeftHand, .entries = {Once("Clock_Alarm_Scare"), Once("Clock_Set_Alarm")}}},
    {"LevelCAAlcogelItemHandler",
     {.folder = "Alcogel", .hand = LeftHand, .entries = {Once("Gel_Not_Coming_Out"), Once("Using_Gel_On_Hands")}}},
    {"LevelCAArrowSignItemHandler",
     {.folder = "Arrow_Sign", .hand = RightHand, .entries = {Loop("Sign_Flipping"), Once("Throw_Into_Air")}}},
    {"LevelCABasketItemHandler",
     {.folder = "Shopping_Basket",
      .handWhenAdded = RightHand,
      .lockedAnimation = "CA/Shopping_Basket/Holding_Basket",
      .entries = {Once("Bends_Down_To_Bottom_Shelf"), Once("Falling_Asleep_In_Line"), Once("Angry_In_Line")}}},
    {"LevelCABlushItemHandler",
     {.folder = "Blush",
      .hand = RightHand,
      .entries = {Once("Put_On_Blush_And_Dislike_It"), Once("Put_On_Blush_And_Like_It"), Once("Put_On_Blush_Self")}}},
    {"LevelCABrochureItemHandler",
     {.folder = "Brochure",
      .hand = LeftHand,
      .entries = {Once("Look_At_Brochure_And_Jump"), Once("Using_Brochure_As_A_Fan")}}},
    {"LevelCACameraItemHandler",
     {.folder = "Camera",
      .hand = LeftHand,
      .firstEntryHand = None,
      .entries = {Once("Using_Camera"), Once("Taking_A_Selfie")}}},
    {"LevelCACaneItemHandler",
     {.folder = "Human_Statue",
      .entries =
          {Loop("Idle_Leans_On_Cane"),
           Loop("Sitting"),
           Loop("Falling"),
           Loop("Running"),
           Loop("Balances"),
           {.name = "Balances_But_Sneeze", .repetitions = 1, .alternateIdleAnimation = "CA/Human_Statue/Balances"}}}},
    {"LevelCACartItemHandler",
     {.folder = "Shopping_Cart",
      .lockedAnimation = "CA/Shopping_Cart/Holding_Shopping_Cart_Loop",
      .entries = {Once("Angry_In_Line"), Once("Falling_Asleep_In_Line"), Once("Asks_For_A_Product")}}},
    {"LevelCACheeringFlagItemHandler",
     {.folder = "Cheering", .hand = LeftHand, .entries = {Loop("Cheering_Item_1"), Loop("Cheering_Item_2")}}},
    {"LevelCACheeringSignItemHandler",
     {.folder = "Cheering", .hand = LeftHand, .entries = {Loop("Cheering_Item_1"), Loop("Cheering_Item_2")}}},
    {"LevelCACoinItemHandler",
     {.folder = "Coin", .hand = LeftHand, .entries = {Once("Counting_Money"), Once("Throw_And_Catch")}}},
    {"LevelCACombItemHandler", {.folder = "Hair_Brush", .hand = LeftHand, .entries = {Once("Brushing_Hair")}}},
    {"LevelCAConsoleSwitchItemHandler", {.folder = "Gaming_Switch", .entries = {Loop("Play_With_Console_Switch")}}},
    {"LevelCACookingKnifeItemHandler",
     {.folder = "Cooking_Knife",
      .hand = RightHand,
      .entries = {Once("Cutting_Food_Expert"), Once("Cutting_Food_Intermediate"), Once("Cutting_Food_Noob")}}},
    {"LevelCACookingScoopItemHandler",
     {.folder = "Cooking_Scoop",
      .hand = LeftHand,
      .entries = {Loop("Cooking"), Once("Cooking_Burned"), Once("Spoon_Taste_Bad"), Once("Spoon_Taste_Good")}}},
    {"LevelCACreditCardItemHandler",
     {.folder = "Credit_Card",
      .hand = LeftHand,
      .entries = {Once("CreditCard_Jump_With_Excitement"), Once("CreditCard_Paying")}}},
    {"LevelCADustBrushItemHandler",
     {.folder = "Dust_Brush", .hand = LeftHand, .entries = {Loop("DustBrush_Brush_Down"), Loop("DustBrush_Brush_Up")}}},
    {"LevelCAEraserItemHandler",
     {.folder = "Eraser", .hand = LeftHand, .entries = {Once("Clean_Earser"), Once("Clean_The_Board")}}},
    {"LevelCAEyeShadowItemHandler",
     {.folder = "Eyeshadow", .hand = RightHand, .entries = {Once("Put_Eye_Shadow_Self"), Once("Put_EyeShadow_Other")}}},
    {"LevelCAFaceCreamItemHandler",
     {.folder = "Face_Cream",
      .hand = LeftHand,
      .entries = {Once("Cream_Pouring_Empty"), Once("Put_On_Cream"), Once("Put_On_Cream_And_Dislike_It"),
                  Once("Put_On_Cream_And_Like_It")}}},
    {"LevelCAFlaskItemHandler",
     {.folder = "Flask",
      .hand = LeftHand,
      .entries = {Once("Almost_Drops_Flask"), Once("Examines_Flask"), Once("Unsure_How_To_Use")}}},
    {"LevelCAFootballItemHandler",
     {.folder = "Football",
      .hand = LeftHand,
      .entries = {Loop("Ball_Bouncing_On_Leg_1"), Loop("Ball_Bouncing_On_Leg_2"), Loop("Ball_Bouncing_On_Leg_3")}}},
    {"LevelCAFoundationItemHandler",
     {.folder = "Foundation",
      .hand = LeftHand,
      .entries = {Once("Put_On_Foundation"), Once("Put_On_Foundation_And_Dislike_It"),
                  Once("Put_On_Foundation_And_Like_It")}}},
    {"LevelCAGachaponCapsuleItemHandler",
     {.folder = "Gachapon_Capsule", .hand = LeftHand, .entries = {Once("Shake_Ball"), Once("Shake_Ball_Happy")}}},
    {"LevelCAGoProItemHandler",
     {.folder = "Go_Pro",
      .hand = LeftHand,
      .entries = {Once("GoPro_Extends_To_Selfie"), Once("GoPro_Not_Working"), Once("GoPro_Selfie")}}},
    {"LevelCAHairCurlerItemHandler",
     {.folder = "Hair_Curler", .hand = LeftHand, .entries = {Once("Curling_Hair_Other"), Once("Curling_Hair_Self")}}},
    {"LevelCALipstickItemHandler",
     {.folder = "Lipstick",
      .hand = RightHand,
      .entries = {Once("Put_On_Lipstick"), Once("Put_On_Lipstick_And_Dislike_It"),
                  Once("Put_On_Lipstick_And_Like_It")}}},
    {"LevelCAMagnetItemHandler",
     {.folder = "Magnet", .hand = RightHand, .entries = {Once("Pulling_Aside"), Once("Pulling_To_Floor")}}},
    {"LevelCAMakeupBrushItemHandler",
     {.folder = "Makeup_Brush", .hand = LeftHand, .entries = {Once("Makeup_Brush_Other"), Once("Makeup_Brush_Self")}}},
    {"LevelCAMarkerItemHandler",
     {.folder = "Marker", .hand = LeftHand, .entries = {Loop("Draws_On_The_Board"), Loop("Explains_Something")}}},
    {"LevelCAMicroscopeItemHandler",
     {.folder = "Microscope",
      .hand = LeftHand,
      .entries = {Once("Look_And_Find_Nothing"), Once("Look_And_Find_Something"),
                  Once("Look_And_Find_Something_Scary")}}},
    {"LevelCAMopItemHandler",
     {.folder = "Floor_Mop",
      .hand = LeftHand,
      .isThumbFromFolder = true,
      .entries = {Loop("Sweeping_Happy"), Loop("Sweeping_Mistake"), Loop("Sweeping_Sad")}}},
    {"LevelCAPencilItemHandler",
     {.folder = "Pencil",
      .hand = LeftHand,
      .entries = {Once("Pencil_On_Ear_Thinking"), Once("Pencil_Trick"), Loop("Writes_Angry"), Loop("Writes_Happy"),
                  Loop("Writes_Sad")}}},
    {"LevelCAPencilSharpnerItemHandler",
     {.folder = "Pencil_Sharpener",
      .hand = LeftHand,
      .entries = {Once("Sharpen_Pencil_Bad"), Once("Sharpen_Pencil_Good")}}},
    {"LevelCAPhoneItemHandler", {.folder = "Phone", .hand = LeftHand, .entries = {Once("Talking_On_Phone")}}},
    {"LevelCAPouringItemHandler",
     {.folder = "Pouring",
      .hand = RightHand,
      .firstEntryHand = LeftHand,
      .entries = {Once("Pouring_L"), Once("Pouring_To_Cup_Mistake_R"), Once("Pouring_To_Cup_R")}}},
    {"LevelCAReadingItemHandler", {.folder = "Reading", .hand = RightHand, .entries = {Loop("Reading_Item")}}},
    {"LevelCARulerItemHandler",
     {.folder = "Ruler", .hand = RightHand, .entries = {Once("Ruler_Funny"), Once("Ruler_Measure")}}},
    {"LevelCAShampooItemHandler",
     {.folder = "Shampoo", .hand = LeftHand, .entries = {Once("Using_Shampoo"), Once("Using_Body_Wash")}}},
    {"LevelCATowelItemHandler", {.folder = "Towel", .hand = RightHand, .entries = {Once("Using_Towel_To_Wipe_Sweat")}}},
    {"LevelCAToyItemHandler",
     {.folder = "Toy", .hand = LeftHand, .entries = {Once("Hug_Toy"), Once("Throw_In_The_Air")}}},
    {"LevelCATrainTicketItemHandler",
     {.folder = "General",
      .hand = LeftHand,
      .entries = {WithTicket(Once("Checks_The_Product")), WithTicket(Once("Looks_At_And_Gets_Excited")),
                  WithTicket(Once("Look_At_And_Jump_With_Excitement")),
                  WithTicket(Once("CreditCard_Paying", "Credit_Card"))}}},
    {"LevelCAWaterGunItemHandler",
     {.folder = "Water_Gun",
      .entries = {Once("Gun_Trick"), Loop("Shoots_Straight"), Once("Shoots_Up"), Once("Try_To_Shoot_No_Water")}}},
    {"LevelCAWheelChairItemHandler",
     {.folder = "Shopping_Cart", .lockedAnimation = "CA/Wheelchair/Holding_Idle", .entries = {Once("Angry_In_Line")}}},
    {"LevelCABagClothingItemHandler",
     {.folder = "Bag",
      .isThumbFromFolder = true,
      .entries = {Once("Bag_Holding"), Once("Bag_Looking_At"), Once("Bag_Showing_Off"),
                  Once("Look_At_And_Jump_With_Excitement", "General")}}},
    {"LevelCAGlassesClothingItemHandler",
     {.folder = "Glasses",
      .hand = LeftHand,
      .isThumbFromFolder = true,
      .entries = {Once("Glasses_Like"), Once("Glasses_Dislike"), Once("Glasses_Funny_Pose")}}},
    {"LevelCAHatClothingItemHandler",
     {.folder = "Hats",
      .hand = LeftHand,
      .isThumbFromFolder = true,
      .entries = {Once("Hat_Trying_On_Like"), Once("Hat_Trying_On_Dislike"), Once("Hat_Trying_On_Pose")}}},
    {"LevelCANacklaceClothingItemHandler",
     {.folder = "Necklaces",
      .handWhenAdded = LeftHand,
      .lockedAnimation = "CA/Necklaces/Holding_Necklace_Idle",
      .isThumbFromFolder = true,
      .entries = {Once("Holding_Necklace_Like"), Once("Holding_Necklace_Dislike"), Once("Holding_Necklace_Thinking")}}},
    {"LevelCAShoesClothingItemHandler",
     {.folder = "Shoes", .hand = LeftHand, .entries = {Once("Holding_Shoes_Like"), Once("Holding_Shoes_Dislike")}}},
});

// Kept apart from the first table because RegisterRows takes one base class for a whole table, and
// these rows need a different one. They name no hand, so HeldItemHandler never moves the item.
// LoopWithProps sets ensureRequiredTextures, which ICATarget passes on to SetAnimation.
const auto kItemsInAnimation = std::to_array<Row>({
    {"LevelCAJugglingItemHandler",
     {.folder = "Juggling",
      .entries = {LoopWithProps("Juggling_Cross"), LoopWithProps("Juggling_Above_Head"),
                  LoopWithProps("Juggling_With_One_Hand"), LoopWithProps("Juggling_Telekinesis")}}},
    {"LevelCAUnicycleItemHandler",
     {.folder = "Unicycle",
      .entries = {LoopWithProps("Cycling"), LoopWithProps("Cycling_In_Place"), LoopWithProps("Cycling_Noob")}}},
});

// One C++ class stands in for all rows that share a base, and a row's identity is held in the
// object rather than in its static type. Behaviour beyond what HeldItemTraits can express
// therefore needs a handler class of its own, like the food and garment ones. Base must derive
// from LevelCAItemHandlerBase, which HeldItemHandler's constraint enforces.
template <class Base>
class TabledHandler : public HeldItemHandler<Base> {
 public:
  // The row's Type must be registered by now, because the result of Find is dereferenced. Create
  // is handed out as part of that Type's own description, so an object made through it meets this.
  // HeldItemHandler makes fresh shared configs from the traits, so two items of the same row do
  // not share them.
  explicit TabledHandler(const Row& row) : HeldItemHandler<Base>(row.traits), _rowType(*Type::Find(row.className)) {}

  // Reports the row's type. Without this override every handler in a table would report the type
  // inherited from Base, and two rows could not be told apart at run time.
  const Type& GetType() const override { return _rowType; }

 private:
  // A reference into the type arrays at the end of the file, which have static storage and so
  // outlive the handlers made during the run.
  const Type& _rowType;
};

// The description takes a plain function pointer, which cannot carry a row number, so the number
// is a template argument and each row gets a function of its own. With kItemsInHand and Index 0 it
// makes a LevelCAAirFreshnerItemHandler. Rows is a reference parameter, which is why the tables
// have to be objects with static storage.
template <class Base, const auto& Rows, size_t Index>
std::unique_ptr<Reflected> Create() {
  // The row is read when a handler is created, not when the type is registered.
  return std::make_unique<TabledHandler<Base>>(Rows[Index]);
}

// Builds one Type for each row of the table, all with Base as their parent. The count comes from
// the array's own type, so a new row is registered without any change here.
template <class Base, const auto& Rows>
auto RegisterRows() {
  // The templated lambda is there only to turn the sequence into a pack of compile-time indices,
  // which both Rows[Index] and Create need. For the two rows of kItemsInAnimation the pack is 0, 1
  // and the result is an array of two types.
  return []<size_t... Index>(std::index_sequence<Index...>) {
    const auto describe = [](const Row& row, std::unique_ptr<Reflected> (*create)()) {
      // The name goes in as a view of the row's literal. The parent is given as the address of
      // StaticType, and the two empty braces leave the remaining parts of the description at their
      // defaults.
      return Type::Description{row.className, &Base::StaticType, create, {}, {}};
    };
    // Each Type is constructed directly in its array element, and the array directly in the
    // variable that receives it, so no Type is moved after construction. An address taken while it
    // is being constructed therefore stays valid.
    return std::array<Type, sizeof...(Index)>{Type(describe(Rows[Index], &Create<Base, Rows, Index>))...};
  }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Rows)>>>());
}

// Has to stay below the tables. Objects in one source file are initialized from top to bottom, and
// building the types reads the class names out of the rows, which would not exist yet if this came
// first.
const auto kInHandTypes = RegisterRows<LevelCAItemHandlerBase, kItemsInHand>();
// Nothing reads these two arrays by name: they are here for the types they construct and keep
// alive. Everything in this file has internal linkage, so no other file can refer to it, and a
// linker that takes only referenced objects from a static library would leave all these handlers
// out.
const auto kInAnimationTypes = RegisterRows<LevelCAItemSpineNoSkinHandlerBase, kItemsInAnimation>();

}  // namespace
}  // namespace game
