#pragma once

// Registers the object model's own classes by name (with their ancestors), so
// that records can recreate them. Idempotent.
void RegisterModelClasses();
