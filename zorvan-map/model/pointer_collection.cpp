/*
 * Gives the three reference collections their class descriptions: parent, factory and caption.
 * Both specialised collections name TZRPointerCollection as parent, so a walk up the parents from
 * either passes through it before TZRCollection.
 */
#include "zorvan-map/model/pointer_collection.h"

ZR_DEFINE_CLASS(TZRPointerCollection, &TZRCollection::Class(),
                platform::MakeInstance<TZRPointerCollection>,
                "Коллекция указателей на базовые объектиы")
ZR_DEFINE_CLASS(TZRObjectsCollection, &TZRPointerCollection::Class(),
                platform::MakeInstance<TZRObjectsCollection>,
                "Коллекция указателей на игровые объекты")
ZR_DEFINE_CLASS(TZRLocationObjectsCollection, &TZRPointerCollection::Class(),
                platform::MakeInstance<TZRLocationObjectsCollection>,
                "Коллекция указателей на локационные объекты")
