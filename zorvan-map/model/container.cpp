/*
 * Keeps a numbered list of owned children and carries it through editing, ticking and streaming.
 * Add and the reader share AddAccepted, which hands out Ids, while Insert keeps the Ids the
 * children have; Delete and Take both go through RemoveChild. These paths report to the
 * ChildPlaced, ChildLeaving and ChildrenRenumbered hooks, so that an index kept by a descendant
 * can follow the list. Reading recreates each child from the class name written before its record.
 */
#include "zorvan-map/model/container.h"

#include <algorithm>
#include <optional>

#include "zorvan-map/model/model_error.h"
#include "zorvan-map/model/string_atom.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/platform/object_blocks.h"
#include "zorvan-map/platform/ref_list.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRContainer, &TZRCollection::Class(), platform::MakeInstance<TZRContainer>,
                "Базовый контейнер")

namespace {

// The fewest bytes a child takes in a record: a tag of one letter, then a
// header of a one-letter class name and a version.
constexpr std::int64_t kSmallestChild = 5 + 5 + 4;

}  // namespace

TZRContainer::~TZRContainer() {
  // The descendant's part is gone by now, so the hook Clear calls is the empty one of this class
  // and a descendant's index hears nothing.
  TZRContainer::Clear();
}

TZRNoun* TZRContainer::GetItem(std::int32_t index) const {
  platform::CheckListIndex(index, Count());
  return children_.At(index);
}

std::int32_t TZRContainer::IndexOf(const TZRBaseClass* item) const {
  return children_.IndexOf(item);
}

void TZRContainer::Delete(std::int32_t index) {
  if (index < 0) throw ModelError("TZRContainer.Delete: Индекс меньше 0");
  if (index >= Count()) throw ModelError("TZRContainer.Delete: Индекс за пределами массива 0");
  // The child is freed only after RemoveChild has closed the gap and told the hooks, so its
  // destructor runs when the list no longer holds it.
  RemoveChild(index).reset();
}

void TZRContainer::Clear() {
  children_.Clear();
  ChildrenRenumbered();
}

TZRNoun& TZRContainer::Add(std::unique_ptr<TZRNoun> child) {
  // A refused child is freed with the argument; the caller does not get it back.
  if (!child || !AcceptsChild(child->ClassType())) {
    throw platform::Error(std::string(ClassName()) + " cannot hold " +
                          (child ? child->ClassName() : "nothing"));
  }
  return AddAccepted(std::move(child));
}

TZRNoun& TZRContainer::AddAccepted(std::unique_ptr<TZRNoun> child) {
  child->SetOwner(this);
  // A running counter, not the count: a new container gives its first three children 0, 1 and 2,
  // and after one is deleted the next still gets 3.
  child->SetId(next_id_);
  next_id_ = platform::WrapAdd(next_id_, 1);
  // Taken before the move, which leaves `child` empty.
  TZRNoun& added = *child;
  ChildPlaced(added, children_.Append(std::move(child)));
  return added;
}

// The last first, so that the indices still to come keep their children.
std::vector<std::unique_ptr<TZRNoun>> TZRContainer::Take(const std::vector<std::int32_t>& indices) {
  // All indices are checked before the first removal, so a refusal leaves the list whole. Starting
  // from -1, the comparison also refuses negative indices: {1, 3} passes, while {3, 1} and {1, 1}
  // throw at the second entry.
  std::int64_t previous = -1;
  for (const std::int32_t index : indices) {
    if (index <= previous) throw platform::ListIndexError(index);
    platform::CheckListIndex(index, Count());
    previous = index;
  }
  std::vector<std::unique_ptr<TZRNoun>> taken;
  taken.reserve(indices.size());
  for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
    taken.push_back(RemoveChild(*index));
    taken.back()->SetOwner(nullptr);
  }
  // Back to the order of the indices: for {1, 3}, child 3 was taken first and child 1 second.
  std::reverse(taken.begin(), taken.end());
  return taken;
}

void TZRContainer::Insert(std::vector<Placed> children) {
  // Indices are places in the finished list, so the bound is its final size. With strict ascent
  // this also keeps each index within the count at its turn: 3 children and places {3, 4} insert
  // at 3 of 3, then at 4 of 4.
  const std::int64_t total =
      static_cast<std::int64_t>(Count()) + static_cast<std::int64_t>(children.size());
  std::int64_t previous = -1;
  for (const Placed& child : children) {
    if (child.first <= previous || child.first >= total)
      throw platform::ListIndexError(child.first);
    if (!child.second || !AcceptsChild(child.second->ClassType())) {
      throw platform::Error(std::string(ClassName()) + " cannot hold " +
                            (child.second ? child.second->ClassName() : "nothing"));
    }
    previous = child.first;
  }
  for (Placed& child : children) {
    child.second->SetOwner(this);
    TZRNoun& inserted = *child.second;
    bool renumbered = false;
    const std::int32_t slot = children_.Insert(child.first, std::move(child.second), renumbered);
    // A renumbering covers the new child too, so it is not reported on its own.
    if (renumbered) {
      ChildrenRenumbered();
    } else {
      ChildPlaced(inserted, slot);
    }
  }
}

void TZRContainer::Tick() {
  children_.ForEachChild([](TZRNoun& child, std::int32_t) { child.Tick(); });
}

void TZRContainer::Serialize(platform::Stream& stream) const {
  TZRCollection::Serialize(stream);
  // The last index rather than the count: an empty container writes -1, and the reader's loop then
  // runs zero times.
  platform::WriteInt32(stream, platform::WrapSub(Count(), 1));
  platform::WriteInt32(stream, next_id_);
  SerializeChildren(stream);
}

void TZRContainer::SerializeChildren(platform::Stream& stream) const {
  children_.ForEachChild([&stream](const TZRNoun& child, std::int32_t) {
    WriteString(child.ClassType().Name(), stream);
    child.Serialize(stream);
  });
}

void TZRContainer::Unserialize(platform::Stream& stream) {
  platform::Stream::NestingScope nesting(stream);
  // The objects of a large record are placed in blocks, the children's own
  // among them.
  std::optional<platform::ObjectBlocks> blocks;
  // A container nested in this record finds these blocks in force and opens none of its own.
  if (platform::ObjectBlocks::InForce() == nullptr &&
      stream.Remaining() >= platform::ObjectBlocks::kWorthwhileBytes) {
    blocks.emplace();
  }
  TZRCollection::Unserialize(stream);
  const std::int32_t last_index = platform::ReadInt32Checked(stream);
  // Records up to version 1 hold no NextId, and the container's present value stays. Children read
  // are numbered on from here: a stored 5 with three children gives them 5, 6 and 7 and leaves 8.
  if (Version() > 1) platform::ReadInt32(stream, next_id_);
  Clear();
  // Room for as many children as the count says and the bytes left can hold.
  if (last_index >= 0) {
    // The count comes from the record, so the bytes left cap it: a last index of 999999 with 1400
    // bytes left reserves room for 1400 / 14 = 100.
    children_.Reserve(static_cast<std::size_t>(
        std::min<std::int64_t>(std::int64_t{last_index} + 1, stream.Remaining() / kSmallestChild)));
  }
  TagClass last;
  // The 64-bit counter can pass the largest last_index without overflowing. If a child fails to
  // read, those added before it stay in the list.
  for (std::int64_t i = 0; i <= last_index; ++i) AddAccepted(ReadChild(stream, last));
}

std::unique_ptr<TZRNoun> TZRContainer::ReadChild(platform::Stream& stream, TagClass& last) const {
  // When the next bytes are the last tag again, they are skipped and neither the lookup nor the
  // checks are repeated.
  if (last.found == nullptr || !stream.SkipIfNext(AsBytes(last.atom))) {
    const std::string_view tag = ReadStringView(stream, last.room);
    if (last.found == nullptr || tag != last.tag) {
      const platform::ClassDescriptor& child_class = FindCreatableClass(tag);
      if (!AcceptsChild(child_class)) throw FormatError();
      // Tested once for all the children of the class.
      RequireDescendant<TZRNoun>(child_class);
      // Remembered only once both checks have passed, because a later match relies on them.
      last.found = &child_class;
      last.tag = tag;
      last.atom = StringAtomBytes(tag);
    }
  }
  // The class was found creatable.
  std::unique_ptr<TZRNoun> child(static_cast<TZRNoun*>(last.found->factory().release()));
  // The pointer already owns the child, so a record that fails to read frees it.
  child->Unserialize(stream);
  return child;
}

void TZRContainer::MoveChildrenTo(TZRContainer& to) {
  // The swap empties this container only because `to` held nothing. The children still name their
  // old Owner, so that is corrected before either side's hook runs.
  to.children_.Swap(children_);
  to.next_id_ = next_id_;
  to.children_.ForEachChild([&to](TZRNoun& child, std::int32_t) { child.SetOwner(&to); });
  to.ChildrenRenumbered();
  ChildrenRenumbered();
}

bool TZRContainer::AcceptsChild(const platform::ClassDescriptor& child_class) const {
  return child_class.InheritsFrom(TZRNoun::Class());
}

void TZRContainer::ChildPlaced(TZRNoun&, std::int32_t) {}

void TZRContainer::ChildLeaving(TZRNoun&, std::int32_t) {}

void TZRContainer::ChildrenRenumbered() {}

// The index learns of a change of numbering after the child has left.
std::unique_ptr<TZRNoun> TZRContainer::RemoveChild(std::int32_t index) {
  const ChildList::Located located = children_.Locate(index);
  // Told before Remove, while the slot still belongs to the child.
  ChildLeaving(*located.child, located.slot);
  bool renumbered = false;
  std::unique_ptr<TZRNoun> child = children_.Remove(located, renumbered);
  if (renumbered) ChildrenRenumbered();
  return child;
}
