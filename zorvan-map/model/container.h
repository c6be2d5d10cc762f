#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zorvan-map/model/child_list.h"
#include "zorvan-map/model/collection.h"

// Owns its children: numbers them, is their Owner, ticks them, frees them, and
// writes and reads them inside its own record, recreating each by class name.
class TZRContainer : public TZRCollection {
  ZR_DECLARE_CLASS()

 public:
  TZRContainer() = default;
  ~TZRContainer() override;

  std::int32_t Count() const override { return children_.Count(); }
  TZRNoun* GetItem(std::int32_t index) const override;
  std::int32_t IndexOf(const TZRBaseClass* item) const override;
  // Frees the child and closes the gap; the container's own messages for a
  // bad index.
  void Delete(std::int32_t index) override;
  // Frees every child, first to last. NextId stays.
  virtual void Clear();

  // Appends the child, becomes its Owner and gives it NextId as its Id.
  TZRNoun& Add(std::unique_ptr<TZRNoun> child);
  std::int32_t NextId() const { return next_id_; }
  void SetNextId(std::int32_t id) { next_id_ = id; }

  // For undoing and redoing edits. Take removes the children at the indices
  // (ascending, distinct) without freeing them, closing the gaps in one pass;
  // they keep their Ids and lose their Owner. Insert puts children back at the
  // indices they are to have afterwards (ascending), keeping their Ids; NextId
  // stays. Both refuse bad indices with the list index error, changing nothing.
  using Placed = std::pair<std::int32_t, std::unique_ptr<TZRNoun>>;
  virtual std::vector<std::unique_ptr<TZRNoun>> Take(const std::vector<std::int32_t>& indices);
  virtual void Insert(std::vector<Placed> children);

  void Tick() override;
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;
  // Each child's class name, then its record, in list order.
  void SerializeChildren(platform::Stream& stream) const;

 protected:
  // Whether objects of the class may be children here; reading refuses other
  // classes with the format error before creating them.
  virtual bool AcceptsChild(const platform::ClassDescriptor& child_class) const;

  // For containers that keep an index of their children: told when a child
  // took a slot, when one is about to leave its slot, and when the slots were
  // numbered anew (clearing among them). Nothing here.
  virtual void ChildPlaced(TZRNoun& child, std::int32_t slot);
  virtual void ChildLeaving(TZRNoun& child, std::int32_t slot);
  virtual void ChildrenRenumbered();
  const ChildList& Children() const { return children_; }

  // Gives every child, with NextId, to `to`, which holds none; this
  // container is left empty.
  void MoveChildrenTo(TZRContainer& to);

 private:
  // The class of the last tag read, so that the many children of one class
  // a container holds cost one lookup.
  struct TagClass {
    std::string room;
    std::string tag;
    // The tag as the record holds it, recognised without reading it.
    std::string atom;
    const platform::ClassDescriptor* found = nullptr;
  };

  std::unique_ptr<TZRNoun> ReadChild(platform::Stream& stream, TagClass& last) const;
  TZRNoun& AddAccepted(std::unique_ptr<TZRNoun> child);
  std::unique_ptr<TZRNoun> RemoveChild(std::int32_t index);

  // NextId lies in the list's tail padding, so that the many small
  // containers (the parts of walls) take 56 bytes.
  [[no_unique_address]] ChildList children_;
  std::int32_t next_id_ = 0;
};
