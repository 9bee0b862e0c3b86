// Writes a saved game whose records and lists are shared between places, some in a row:
// the object numbering of the .NET serializer shows in the ids of such a file.
//   shared_objects OUT.wnd
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class SharedObjects {
    static int Main(string[] args) {
        var kappa = new AnimalKnowledge { AnimalID = "Kappa", KnownFoodIDs = new List<string>(new[] { "Cucumber" }),
                                          TimesEncountered = 2 };
        var tanuki = new AnimalKnowledge { AnimalID = "Tanuki", KnownFoodIDs = kappa.KnownFoodIDs, TimesEncountered = 1 };
        var job = new Job { Reward = 5, TrophyAnimalIDs = new List<string>(), JobText = "t", DestinationID = "Null" };
        var save = new SaveData {
            AnimalKnowledges = new List<AnimalKnowledge>(new[] { kappa, kappa, tanuki, kappa }),
            FoodsPlaced = new List<FoodStatus>(),
            Jobs = new Job[] { job, job, null, job },
            Settings = new List<Setting>(),
        };
        using (var file = File.Create(args[0])) new BinaryFormatter().Serialize(file, save);
        return 0;
    }
}
