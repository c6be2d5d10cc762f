#include "editor/document/selection_commands.h"

#include <QGuiApplication>
#include <QUndoStack>
#include <memory>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/objects_list.h"
#include "editor/document/commands/remove_objects_command.h"
#include "editor/document/map_document.h"
#include "editor/document/map_edits.h"
#include "editor/document/object_copy.h"
#include "editor/document/objects_in_area.h"
#include "editor/document/selection_edits.h"
#include "editor/russian_plural.h"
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
  const std::vector<TZRLocationObject*> objects = selection_.Objects();
  TZRMap& map = context_.document.Map();
  clipboard_.Put(objects, map.LocationSize());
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
  const std::size_t count = objects.size();
  const bool selecting = Selecting();
  const std::vector<TZRLocationObject*> placed =
      PlaceObjects(context_.document, std::move(objects), Target(),
                   StepText(count, "вставка объекта", "вставка объектов"));
  if (selecting) Select(placed);
}

void SelectionCommands::Duplicate() {
  if (selection_.Empty()) return;
  std::vector<std::unique_ptr<TZRLocationObject>> copies = CopiesFromCorner(selection_.Objects());
  const std::size_t count = copies.size();
  const std::vector<TZRLocationObject*> placed =
      PlaceObjects(context_.document, std::move(copies), Target(),
                   StepText(count, "дублирование объекта", "дублирование объектов"));
  Select(placed);
}

void SelectionCommands::Transform(editor::Transform transform) {
  const std::optional<LocationRect> bounds = selection_.Bounds();
  if (!bounds) return;
  TransformObjects(context_.document, selection_.Objects(), *bounds, transform);
}

void SelectionCommands::DeleteSelected() {
  if (selection_.Empty()) return;
  TZRMap& map = context_.document.Map();
  QUndoStack& history = context_.document.UndoStack();
  const std::vector<TZRLocationObject*> objects = selection_.Objects();
  if (objects.size() == 1) {
    DeleteObjects(history, map, *CollectionOf(objects));
    return;
  }
  const LocationRect bounds = *selection_.Bounds();
  if (bounds.from != bounds.to) {
    const Reply reply = CurrentDialogs().Confirm(
        context_.window, QStringLiteral("В выделенной области ") +
                             CountOf(selection_.Count(), "объект", "объекта", "объектов") +
                             QStringLiteral(". Хотите удалить их все?"));
    if (reply == Reply::Yes) DeleteObjects(history, map, *CollectionOf(objects));
    return;
  }
  const Reply reply = CurrentDialogs().Confirm(
      context_.window,
      QStringLiteral("В этой локации более одного объекта. Хотите удалить их все?"));
  if (reply == Reply::Yes) {
    DeleteObjects(history, map, *CollectionOf(objects));
  } else if (reply == Reply::No) {
    TfrmObjectsList list(context_.window);
    list.SetDeleteOnly(true);
    list.SetLocationX(bounds.from.x);
    list.SetLocationY(bounds.from.y);
    list.ShowObjects(CollectionOf(objects), context_.registers.AddRegister(),
                     context_.registers.EditRegister(), context_.document);
  }
}

Location SelectionCommands::Target() const {
  return context_.view.Pointer().Hover().value_or(context_.view.Pointer().KeyboardCursor());
}

bool SelectionCommands::Selecting() {
  if (&context_.tools.Active() != &select_) context_.tools.SetSelectMode();
  return &context_.tools.Active() == &select_;
}

void SelectionCommands::Select(const std::vector<TZRLocationObject*>& objects) {
  selection_.Choose(objects, Selection::Mode::kReplace);
}

}  // namespace editor
