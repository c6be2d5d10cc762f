#pragma once

// Registers every model class that records recreate by name: the object
// model's, the map's, the wall, the unit and the door, with their ancestors.
// Idempotent.
void RegisterZorvanClasses();
