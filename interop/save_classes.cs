// The saved game's classes as the game declares them; the binary serializer takes
// field names and order from here, so both must stay as they are. Built with
// -define:LEGACY they are the older classes, before incense, promotions, collections
// and the encounter count; with -define:LATER those of a later game, which holds members
// of every kind more (filled just before they are written).
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.Serialization;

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
#if LATER
    public int[] LaterCounts;
    public Dictionary<string, int> LaterTallies;
    public object[] LaterThings;
    public object LaterBoxed;
    public char LaterLetter;
    public decimal LaterPrice;
    public double LaterRatio;
    public long LaterTicks;
    public TimeSpan LaterSpan;
    public int[,] LaterGrid;
    public int[][] LaterRows;
    public char[] LaterLetters;
    public decimal[] LaterPrices;
    public string[] LaterNames;
    public DateTime[] LaterDates;
    public List<int> LaterNumbers;
    public HashSet<string> LaterSeen;
    public KeyValuePair<string, int> LaterPair;
    public LaterRecord LaterOne;
    public LaterRecord[] LaterMany;
    public LaterKind LaterChoice;
    public Guid LaterId;

    [OnSerializing]
    void FillLater(StreamingContext context) {
        LaterCounts = new[] { 1, -2, 300000 };
        LaterTallies = new Dictionary<string, int> { { "Kappa", 3 }, { "Tanuki", 1 } };
        LaterThings = new object[] { 7, "seven", null, null, 7.5, new LaterRecord { Note = "in an array" }, 'x' };
        LaterBoxed = 12L;
        LaterLetter = '\u00e9';
        LaterPrice = 12.50m;
        LaterRatio = 0.25;
        LaterTicks = long.MinValue;
        LaterSpan = TimeSpan.FromMinutes(45);
        LaterGrid = new int[2, 3] { { 1, 2, 3 }, { 4, 5, 6 } };
        LaterRows = new[] { new[] { 1 }, null, new int[0] };
        LaterLetters = "caf\u00e9 \ud83e\udd8a".ToCharArray();
        LaterPrices = new[] { 1.5m, -0.01m };
        LaterNames = new[] { "Kappa", null, "Tanuki" };
        LaterDates = new[] { new DateTime(2026, 1, 1, 10, 0, 0, DateTimeKind.Local) };
        LaterNumbers = new List<int> { 4, 5 };
        LaterSeen = new HashSet<string> { "JapaneseForest" };
        LaterPair = new KeyValuePair<string, int>("Kappa", 2);
        LaterOne = new LaterRecord { Note = "one", Counts = new[] { 9 } };
        LaterMany = new[] { LaterOne, null, new LaterRecord { Note = "two" } };
        LaterChoice = LaterKind.Second;
        LaterId = new Guid("0f8fad5b-d9cb-469f-a165-70867728950e");
    }
#endif
}

#if LATER
[Serializable]
public class LaterRecord {
    public string Note;
    public int[] Counts;
}

public enum LaterKind { First = 1, Second = 2 }
#endif

[Serializable]
public class AnimalKnowledge {
    public string AnimalID;
    public List<string> KnownFoodIDs;
#if !LEGACY
    public int TimesEncountered;
#endif
#if LATER
    public Dictionary<string, int[]> LaterVisits = new Dictionary<string, int[]>();

    [OnSerializing]
    void FillLater(StreamingContext context) {
        LaterVisits = new Dictionary<string, int[]> { { AnimalID ?? "none", new[] { 1, 2 } } };
    }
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
