// The saved game's classes as the game declares them; the binary serializer takes
// field names and order from here, so both must stay as they are. Built with
// -define:LEGACY they are the older classes, before incense, promotions, collections
// and the encounter count.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("0.0.0.0")]

[Serializable]
public class SaveData {
    public List<string> UnlockedDestinationIDs;
    public int _wallet;
    public List<AnimalKnowledge> AnimalKnowledges;
    public string LastDestinationID;
    public List<FoodStatus> FoodsPlaced;
    public List<DecorationStatus> DecorationsPlaced;
    public DateTime LastLogin;
    public Job[] Jobs;
    public List<Setting> Settings;
    public bool IsNew;
#if !LEGACY
    public List<Assets.Scripts.Classes.Incense> Incenses;
    public List<Assets.Scripts.Classes.PromoTimer> PromoTimers;
    public List<Assets.Scripts.Classes.CollectionStatus> CollectionStatuses;
#endif
}

[Serializable]
public class AnimalKnowledge {
    public string AnimalID;
    public List<string> KnownFoodIDs;
#if !LEGACY
    public int TimesEncountered;
#endif
}

[Serializable]
public class FoodStatus {
    public DateTime PlacementTime;
    public string FoodID;
    public string DestinationID;
}

[Serializable]
public class DecorationStatus {
    public string DecorationID;
    public string DestinationID;
    public bool IsBought;
    public bool IsPlaced;
}

[Serializable]
public class Job {
    public int Reward;
    public List<string> TrophyAnimalIDs;
    public string JobText;
    public string DestinationID;
}

[Serializable]
public class Setting {
    public string SettingID;
    public bool IsActive;
}

namespace Assets.Scripts.Enums {
public enum IncenseType { Null = 0, Exotic = 1, Sweet = 2 }
public enum PromoType { Null = 0, InstantAnimal = 1, ExoticIncense = 2, SweetIncense = 3, FreeCoins = 4 }
}

namespace Assets.Scripts.Classes {
[Serializable]
public class Incense {
    public string DestinationID { get; set; }
    public DateTime PlacementTime { get; set; }
    public Assets.Scripts.Enums.IncenseType IncenseType { get; set; }
    public static int Duration = 45;
}

[Serializable]
public class PromoTimer {
    public DateTime StartTime { get; set; }
    public Assets.Scripts.Enums.PromoType PromoType { get; set; }
    public static int Duration = 4;
}

[Serializable]
public class CollectionStatus {
    public string CollectionID;
    public bool IsCompleted;
}
}
