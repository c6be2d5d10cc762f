/*
 * Owns an ordered list of children, gives each added one an id, and stores them as records tagged
 * with their class name. Add and Insert both ask AcceptsChild, which a derived container narrows,
 * and make this container the owner. Take releases children with their owner cleared, and Insert
 * can put them back at the same positions. Reading builds each child in ReadChild and passes it
 * through Add.
 */
#include "model/container.h"

#include "model/model_error.h"
#include "model/string_atom.h"
#include "platform/numbers.h"
#include "platform/ref_list.h"
#include "platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRContainer, &TZRCollection::Class(), platform::MakeInstance<TZRContainer>,
                "Базовый контейнер")

TZRContainer::~TZRContainer() {
  TZRContainer::Clear();
}

TZRNoun* TZRContainer::GetItem(std::int32_t index) const {
  platform::CheckListIndex(index, Count());
  return children_[static_cast<std::size_t>(index)].get();
}

std::int32_t TZRContainer::IndexOf(const TZRBaseClass* item) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == item) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void TZRContainer::Delete(std::int32_t index) {
  if (index < 0) throw ModelError("TZRContainer.Delete: Индекс меньше 0");
  if (index >= Count()) throw ModelError("TZRContainer.Delete: Индекс за пределами массива 0");
  // The child is freed before its place is closed, so during its destructor the other children
  // still have their old indices.
  children_[static_cast<std::size_t>(index)].reset();
  children_.erase(children_.begin() + index);
}

void TZRContainer::Clear() {
  for (auto& child : children_) child.reset();
  children_.clear();
}

TZRNoun& TZRContainer::Add(std::unique_ptr<TZRNoun> child) {
  // Refusal comes before anything changes; the rejected child is freed with the argument.
  if (!child || !AcceptsChild(child->ClassType())) {
    throw platform::Error(std::string(ClassName()) + " cannot hold " +
                          (child ? child->ClassName() : "nothing"));
  }
  child->SetOwner(this);
  child->SetId(next_id_);
  next_id_ = platform::WrapAdd(next_id_, 1);
  children_.push_back(std::move(child));
  return *children_.back();
}

std::vector<std::unique_ptr<TZRNoun>> TZRContainer::Take(const std::vector<std::int32_t>& indices) {
  // All indices are checked before a child moves, so a bad list changes nothing. They must rise
  // strictly: {1, 3} passes, while {3, 1} and {1, 1} throw.
  std::int64_t previous = -1;
  for (const std::int32_t index : indices) {
    if (index <= previous) throw platform::ListIndexError(index);
    platform::CheckListIndex(index, Count());
    previous = index;
  }
  std::vector<std::unique_ptr<TZRNoun>> taken;
  taken.reserve(indices.size());
  std::size_t kept = 0;
  std::size_t next = 0;
  // One pass splits the list: from A B C D with {1, 3}, B and D are taken while A and C slide to
  // places 0 and 1. Before the first taken child, a kept one is moved onto itself, which
  // unique_ptr allows.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (next < indices.size() && static_cast<std::size_t>(indices[next]) == i) {
      children_[i]->SetOwner(nullptr);
      taken.push_back(std::move(children_[i]));
      ++next;
    } else {
      children_[kept++] = std::move(children_[i]);
    }
  }
  children_.resize(kept);
  return taken;
}

void TZRContainer::Insert(std::vector<Placed> children) {
  const std::int64_t total = static_cast<std::int64_t>(children_.size() + children.size());
  std::int64_t previous = -1;
  // Positions refer to the finished list, so they must rise strictly and stay below the combined
  // count. Checking them all first leaves the container unchanged on failure.
  for (const Placed& child : children) {
    if (child.first <= previous || child.first >= total)
      throw platform::ListIndexError(child.first);
    if (!child.second || !AcceptsChild(child.second->ClassType())) {
      throw platform::Error(std::string(ClassName()) + " cannot hold " +
                            (child.second ? child.second->ClassName() : "nothing"));
    }
    previous = child.first;
  }
  std::vector<std::unique_ptr<TZRNoun>> merged;
  merged.reserve(static_cast<std::size_t>(total));
  std::size_t old = 0;
  std::size_t next = 0;
  // Old children fill the places not asked for: A and C with B for 1 and D for 3 become A B C D.
  for (std::int64_t i = 0; i < total; ++i) {
    if (next < children.size() && children[next].first == i) {
      // The id is left alone, unlike in Add, so a child put back after Take keeps its own.
      children[next].second->SetOwner(this);
      merged.push_back(std::move(children[next++].second));
    } else {
      merged.push_back(std::move(children_[old++]));
    }
  }
  children_ = std::move(merged);
}

void TZRContainer::Tick() {
  const std::size_t count = children_.size();
  // Children added during the tick wait for the next one; the second bound covers a list that
  // shrinks on the way.
  for (std::size_t i = 0; i < count && i < children_.size(); ++i) children_[i]->Tick();
}

void TZRContainer::Serialize(platform::Stream& stream) const {
  TZRCollection::Serialize(stream);
  // The record holds the last index, not the count: an empty container writes -1, and the reading
  // loop then runs zero times.
  platform::WriteInt32(stream, platform::WrapSub(Count(), 1));
  platform::WriteInt32(stream, next_id_);
  for (const auto& child : children_) {
    WriteString(child->ClassName(), stream);
    child->Serialize(stream);
  }
}

void TZRContainer::Unserialize(platform::Stream& stream) {
  // A child may itself be a container and lead back here through ReadChild, so the scope spans the
  // reading of all children.
  platform::Stream::NestingScope nesting(stream);
  TZRCollection::Unserialize(stream);
  const std::int32_t last_index = platform::ReadInt32Checked(stream);
  if (Version() > 1) platform::ReadInt32(stream, next_id_);
  Clear();
  // The 64-bit counter lets the loop end even for a last index of 2147483647. A count larger than
  // the data fails in ReadChild when the stream runs out.
  for (std::int64_t i = 0; i <= last_index; ++i) Add(ReadChild(stream));
}

std::unique_ptr<TZRNoun> TZRContainer::ReadChild(platform::Stream& stream) const {
  const std::string tag = ReadString(stream);
  const platform::ClassDescriptor& child_class = FindCreatableClass(tag);
  // Asked before the instance is made, so a class that does not belong here is never constructed.
  if (!AcceptsChild(child_class)) throw FormatError();
  std::unique_ptr<TZRNoun> child = CreateInstanceOf<TZRNoun>(child_class);
  child->Unserialize(stream);
  return child;
}

bool TZRContainer::AcceptsChild(const platform::ClassDescriptor& child_class) const {
  return child_class.InheritsFrom(TZRNoun::Class());
}
