#pragma once

#include <cstdint>
#include <memory>

#include "zorvan-map/model/address_table.h"
#include "zorvan-map/model/hole_tree.h"
#include "zorvan-map/model/noun.h"
#include "zorvan-map/model/slot_array.h"

// The children of a container in list order, so kept that finding, removing
// and putting back one child cost about as much among millions as among ten.
// Each child has a slot; removing one leaves a hole instead of moving the
// ones after it, and putting one back between two neighbours with a hole
// between them fills the hole. Holes are closed, and the slots numbered
// anew, once they outnumber the children, and whenever a child must go where
// no hole is.
class ChildList {
 public:
  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  std::int32_t Count() const { return static_cast<std::int32_t>(slots_.Size()) - holes_; }
  // 0 <= index < Count().
  TZRNoun* At(std::int32_t index) const { return slots_.Get(SlotOf(index)); }
  // The index of the very same object, or -1; never follows the address.
  std::int32_t IndexOf(const TZRBaseClass* item) const;

  // The child at the index, 0 <= index < Count(), and its slot. The child
  // IndexOf has just found is answered without reading its slot, so that
  // removing it then only writes there.
  struct Located {
    TZRNoun* child;
    std::int32_t slot;
  };
  Located Locate(std::int32_t index) const;

  // Answers the child's slot.
  std::int32_t Append(std::unique_ptr<TZRNoun> child);
  // Removes the child Locate answered, before any other change.
  // `renumbered` tells whether the slots were numbered anew on the way.
  std::unique_ptr<TZRNoun> Remove(Located located, bool& renumbered);
  // Puts the child where it has the index afterwards, 0 <= index <= Count();
  // answers its slot, and sets `renumbered` as Remove does.
  std::int32_t Insert(std::int32_t index, std::unique_ptr<TZRNoun> child, bool& renumbered);
  // Frees the children in list order and empties the list.
  void Clear();

  // Slots run from 0 to SlotCount() - 1 in list order; a hole holds nullptr.
  std::int32_t SlotCount() const { return static_cast<std::int32_t>(slots_.Size()); }
  TZRNoun* AtSlot(std::int32_t slot) const { return slots_.Get(static_cast<std::size_t>(slot)); }
  std::int32_t SlotOf(std::int32_t index) const;
  // Visits each child with its slot, in list order. Children added while
  // visiting stand in slots after the last one counted at the start, and are
  // not visited.
  template <class Visit>
  void ForEachChild(Visit visit) const {
    const std::size_t count = slots_.Size();
    for (std::size_t slot = 0; slot < count && slot < slots_.Size(); ++slot) {
      if (TZRNoun* child = slots_.Get(slot)) visit(*child, static_cast<std::int32_t>(slot));
    }
  }
  void Reserve(std::size_t children) { slots_.Reserve(children); }
  void Swap(ChildList& other) noexcept;

 private:
  // What only a long list that had children removed or searched needs: made
  // then, so that the many short lists stay small.
  struct Places {
    // Built at the first hole, dropped with the last.
    HoleTree hole_tree;
    // Built at the first IndexOf, emptied when slots change numbers.
    AddressTable slot_of;
    // The last index asked for and its slot, so that a walk by index through
    // a list with holes steps from slot to slot; and the child there when
    // IndexOf found it, else nullptr.
    std::int32_t last_index = -1;
    std::size_t last_slot = 0;
    TZRNoun* found = nullptr;
  };

  Places& PlacesMade() const;
  void MakeHole(std::size_t slot);
  void CloseHoles();
  void Renumbered();
  // Forgets the last index asked for.
  void Forget() const;

  SlotArray slots_;
  mutable std::unique_ptr<Places> places_;
  std::int32_t holes_ = 0;
};
