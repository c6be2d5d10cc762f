#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

#include "editor/dialogs/dialogs.h"
#include "zorvan-map/platform/stream.h"

class QWidget;

namespace editor {

// Thrown out of a long task the user cancelled.
struct TaskCancelled {};

// A task that may take long, as opening or saving a large map: once it has
// run for the delay (half a second unless tests change it) a progress window
// shows how far it is.
class LongTask {
 public:
  LongTask(QWidget* parent, QString text, bool cancellable);

  // TaskCancelled when the user has cancelled the task.
  void Advance(std::int64_t done, std::int64_t total);

  static void SetDelay(int milliseconds);

 private:
  QWidget* parent_;
  QString text_;
  bool cancellable_;
  QElapsedTimer clock_;
  std::unique_ptr<Progress> progress_;
};

// A stream passed through to another, telling the task how far it has got
// every 64 KiB. Total: the bytes the task will move, as well as known.
class WatchedStream : public platform::Stream {
 public:
  WatchedStream(platform::Stream& inner, LongTask& task, std::int64_t total);

  std::int64_t Size() const override { return inner_.Size(); }
  std::int64_t Position() const override { return inner_.Position(); }

 protected:
  std::size_t DoRead(void* buffer, std::size_t count) override;
  std::size_t DoWrite(const void* buffer, std::size_t count) override;

 private:
  void Moved(std::size_t count);

  platform::Stream& inner_;
  LongTask& task_;
  std::int64_t total_;
  std::int64_t moved_ = 0;
  std::int64_t told_ = 0;
};

}  // namespace editor
