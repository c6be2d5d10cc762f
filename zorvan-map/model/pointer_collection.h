#pragma once

#include "zorvan-map/model/collection.h"
#include "zorvan-map/model/game_object.h"
#include "zorvan-map/platform/ref_list.h"

// References to objects that live elsewhere; destroying the collection never
// frees its items. Queries answer these.
class TZRPointerCollection : public TZRCollection {
  ZR_DECLARE_CLASS()

 public:
  std::int32_t Add(TZRBaseClass* item) { return items_.Add(item); }
  std::int32_t Count() const override { return items_.Count(); }
  TZRBaseClass* GetItem(std::int32_t index) const override { return items_.Get(index); }
  // Removes the entry, never the item.
  void Delete(std::int32_t index) override { items_.Delete(index); }
  std::int32_t IndexOf(const TZRBaseClass* item) const override { return items_.IndexOf(item); }

 private:
  platform::RefList<TZRBaseClass> items_;
};

// References to game objects; a wall's parts query answers one.
class TZRObjectsCollection : public TZRPointerCollection {
  ZR_DECLARE_CLASS()

 public:
  std::int32_t Add(TZRObject* item) { return TZRPointerCollection::Add(item); }
  TZRObject* GetItem(std::int32_t index) const override {
    return static_cast<TZRObject*>(TZRPointerCollection::GetItem(index));
  }
};

// References to located objects; the map's location queries answer one.
class TZRLocationObjectsCollection : public TZRPointerCollection {
  ZR_DECLARE_CLASS()
};
