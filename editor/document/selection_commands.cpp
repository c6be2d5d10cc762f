/*
 * Carries out the editing actions on the selection, taking its objects in map order and passing
 * them to the clipboard, the history or the functions that edit the map. Paste and Duplicate share
 * one path: PlaceObjects puts the new objects at Target and answers pointers to them, which then
 * replace the selection. SelectAll and Paste first ask Selecting to bring up the select tool, and
 * leave the selection alone when it cannot.
 */
#include "editor/document/selection_commands.h"

#include <QGuiApplication>
#include <QUndoStack>
#include <memory>

#include "editor/document/commands/remove_objects_command.h"
#include "editor/document/map_document.h"
#include "editor/document/map_edits.h"
#include "editor/document/object_copy.h"
#include "editor/document/objects_in_area.h"
#include "editor/document/selection_edits.h"
#include "editor/tools/asked_deletes.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/map_view.h"

namespace editor {
namespace {

std::unique_ptr<TZRLocationObjectsCollection> CollectionOf(
    const std::vector<TZRLocationObject*>& objects) {
  auto collection = std::make_unique<TZRLocationObjectsCollection>();
  for (TZRLocationObject* object : objects) collection->Add(object);
  return collection;
}

QString StepText(std::size_t count, const char* one, const char* many) {
  return QString::fromUtf8(count == 1 ? one : many);
}

}  // namespace

SelectionCommands::SelectionCommands(ToolContext& context, Selection& selection, Tool& select,
                                     QObject* parent)
    : QObject(parent),
      context_(context),
      selection_(selection),
      select_(select),
      clipboard_(*QGuiApplication::clipboard()) {}

void SelectionCommands::SelectAll() {
  if (Selecting()) Select(AllObjects(context_.document.Map()));
}

void SelectionCommands::Copy() {
  if (selection_.Empty()) return;
  clipboard_.Put(selection_.Objects(), context_.document.Map().LocationSize());
}

void SelectionCommands::Cut() {
  if (selection_.Empty()) return;
  // A list of its own is needed here, because pushing the removal moves the history and so prunes
  // the selection.
  const std::vector<TZRLocationObject*> objects = selection_.Objects();
  TZRMap& map = context_.document.Map();
  // The clipboard is filled before the map changes, so an error there leaves every object in
  // place.
  clipboard_.Put(objects, map.LocationSize());
  // The objects come in map order, so these indices are ascending.
  std::vector<std::int32_t> indices;
  indices.reserve(objects.size());
  for (const TZRLocationObject* object : objects) indices.push_back(map.IndexOf(object));
  context_.document.UndoStack().push(new RemoveObjectsCommand(
      map, std::move(indices),
      StepText(objects.size(), "вырезание объекта", "вырезание объектов")));
}

// The clipboard is read first: what it holds may be no objects.
void SelectionCommands::Paste() {
  std::vector<std::unique_ptr<TZRLocationObject>> objects = clipboard_.Objects();
  // Counted now, because the vector is moved into the same call that needs the step's name.
  const std::size_t count = objects.size();
  // Asked before placing, but a refusal does not stop the paste: the objects are added and just
  // not selected.
  const bool selecting = Selecting();
  const std::vector<TZRLocationObject*> placed =
      PlaceObjects(context_.document, std::move(objects), Target(),
                   StepText(count, "вставка объекта", "вставка объектов"));
  if (selecting) Select(placed);
}

void SelectionCommands::Duplicate() {
  if (selection_.Empty()) return;
  // The copies bypass the clipboard, so what was copied earlier can still be pasted.
  std::vector<std::unique_ptr<TZRLocationObject>> copies = CopiesFromCorner(selection_.Objects());
  const std::size_t count = copies.size();
  const std::vector<TZRLocationObject*> placed =
      PlaceObjects(context_.document, std::move(copies), Target(),
                   StepText(count, "дублирование объекта", "дублирование объектов"));
  Select(placed);
}

void SelectionCommands::Transform(editor::Transform transform) {
  // The bounds of the whole selection are the frame for every object, so the group is mirrored or
  // turned as one; an empty selection has none and ends here.
  const std::optional<LocationRect> bounds = selection_.Bounds();
  if (!bounds) return;
  TransformObjects(context_.document, selection_.Objects(), *bounds, transform);
}

// As delete mode deletes a location's objects, or an area's.
void SelectionCommands::DeleteSelected() {
  if (selection_.Empty()) return;
  const LocationRect bounds = *selection_.Bounds();
  std::unique_ptr<TZRLocationObjectsCollection> objects = CollectionOf(selection_.Objects());
  // Equal corners mean that all the objects share one location: three objects on (3, 4) give from
  // and to both (3, 4), and bounds.from then stands for them all.
  if (bounds.from == bounds.to || objects->Count() == 1) {
    DeleteOnLocation(context_, bounds.from, std::move(objects));
  } else {
    DeleteInArea(context_, *objects);
  }
}

Location SelectionCommands::Target() const {
  return context_.view.Pointer().Hover().value_or(context_.view.Pointer().KeyboardCursor());
}

bool SelectionCommands::Selecting() {
  if (&context_.tools.Active() != &select_) context_.tools.SetSelectMode();
  // The active tool is compared again, since the request for select mode need not have brought up
  // this tool.
  return &context_.tools.Active() == &select_;
}

void SelectionCommands::Select(const std::vector<TZRLocationObject*>& objects) {
  selection_.Choose(objects, Selection::Mode::kReplace);
}

}  // namespace editor
