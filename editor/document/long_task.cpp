/*
 * Reports the progress of long reads and writes and lets the user cancel them. WatchedStream
 * counts the bytes passing through it and calls LongTask::Advance, which opens the progress window
 * when the delay is over. Both happen inside the stream calls, so a task that moves no data shows
 * nothing.
 */
#include "editor/document/long_task.h"

#include <algorithm>

namespace editor {
namespace {

constexpr std::int64_t kTellEvery = 64 * 1024;
int delay_milliseconds = 500;

}  // namespace

LongTask::LongTask(QWidget* parent, QString text, bool cancellable)
    : parent_(parent), text_(std::move(text)), cancellable_(cancellable) {
  clock_.start();
}

void LongTask::Advance(std::int64_t done, std::int64_t total) {
  if (!progress_) {
    if (clock_.elapsed() < delay_milliseconds) return;
    progress_ = CurrentDialogs().ShowProgress(parent_, text_, cancellable_);
  }
  // The exception leaves through the stream call in progress, so the code using the stream is
  // unwound midway.
  if (!progress_->Advance(done, total) && cancellable_) throw TaskCancelled();
}

void LongTask::SetDelay(int milliseconds) {
  delay_milliseconds = milliseconds;
}

WatchedStream::WatchedStream(platform::Stream& inner, LongTask& task, std::int64_t total)
    : inner_(inner), task_(task), total_(total) {}

std::size_t WatchedStream::DoRead(void* buffer, std::size_t count) {
  const std::size_t got = inner_.Read(buffer, count);
  Moved(got);
  return got;
}

std::size_t WatchedStream::DoWrite(const void* buffer, std::size_t count) {
  const std::size_t put = inner_.Write(buffer, count);
  Moved(put);
  return put;
}

// A guess of the total that falls short grows with the task.
void WatchedStream::Moved(std::size_t count) {
  moved_ += static_cast<std::int64_t>(count);
  if (moved_ - told_ < kTellEvery) return;
  told_ = moved_;
  // With a total of 100000, the report at 65536 keeps it; the one at 131072 has passed it and
  // makes it 262144.
  if (moved_ >= total_) total_ = moved_ * 2;
  task_.Advance(moved_, total_);
}

}  // namespace editor
