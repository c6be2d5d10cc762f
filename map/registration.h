#pragma once

// Registers the classes of the object model and of the map by name. Idempotent.
void RegisterMapClasses();
