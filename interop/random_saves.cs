// Writes random saved games through the platform's binary serializer, each with the JSON form
// of the graph it wrote: many animals, missing texts and lists, records, lists and texts shared
// between places, empty and emptied lists with spare storage, extreme numbers, dates of every
// kind, long and non-ASCII texts. Built together with savetool.cs for its JSON form.
//   random_saves SEED COUNT DIR     DIR/rN.wnd and DIR/rN.json for N from 0
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using Assets.Scripts.Classes;

static class RandomSaves {
    static int Main(string[] args) {
        int seed = int.Parse(args[0]), count = int.Parse(args[1]);
        for (int i = 0; i < count; i++) {
            var save = new Graph(new Random(seed + i)).Save();
            string name = Path.Combine(args[2], "r" + i);
            using (var file = File.Create(name + ".wnd")) new BinaryFormatter().Serialize(file, save);
            var text = new StringBuilder();
            Json.Write(SaveTool.ToJson(save), text);
            File.WriteAllText(name + ".json", text.ToString(), new UTF8Encoding(false));
        }
        return 0;
    }
}

class Graph {
    readonly Random r;
    readonly List<string> texts = new List<string>();
    readonly List<List<string>> textLists = new List<List<string>>();
    readonly List<AnimalKnowledge> animals = new List<AnimalKnowledge>();
    readonly List<Job> jobs = new List<Job>();

    public Graph(Random random) { r = random; }

    bool Chance(int percent) { return r.Next(100) < percent; }

    static readonly string[] Words = { "JapaneseForest", "Antarctica", "Kappa", "Tanuki", "Berries", "Fish", "Null",
                                       "", "é", "日本の森", "🦊 fox", "Ünïcödé", "a\"quote\\", "line\nbreak" };

    // A text: missing, one already used (the same object), or a new one.
    public string Text() {
        if (Chance(8)) return null;
        if (texts.Count > 0 && Chance(25)) return texts[r.Next(texts.Count)];
        string text;
        int kind = r.Next(10);
        if (kind < 6) text = Words[r.Next(Words.Length)];
        else if (kind < 8) text = new string((char)('a' + r.Next(26)), 120 + r.Next(200)); // a two-byte length
        else text = "Job " + r.Next() + " " + Words[r.Next(Words.Length)];
        text = new string(text.ToCharArray()); // its own object, equal texts apart
        texts.Add(text);
        return text;
    }

    public int Number() {
        switch (r.Next(6)) {
        case 0: return int.MinValue;
        case 1: return int.MaxValue;
        case 2: return 0;
        case 3: return -1;
        default: return r.Next(int.MinValue, int.MaxValue);
        }
    }

    public DateTime Date() {
        ulong ticks;
        switch (r.Next(4)) {
        case 0: ticks = 0; break;
        case 1: ticks = 3155378975999999999UL; break; // 9999-12-31 23:59:59.9999999
        default: ticks = (ulong)(r.NextDouble() * 3155378975999999999.0); break;
        }
        ulong raw = ticks | ((ulong)r.Next(4) << 62);
        object date = new DateTime();
        SaveTool.RawDateField().SetValue(date, raw);
        return (DateTime)date;
    }

    // A list with storage to spare now and then, some emptied (all nulls), some never filled.
    List<T> NewList<T>(int count, Func<T> element) {
        if (count == 0 && Chance(50)) return new List<T>();
        var list = Chance(30) ? new List<T>(count + r.Next(20)) : new List<T>();
        for (int i = 0; i < count; i++) list.Add(element());
        if (Chance(15)) list.Clear();
        else if (list.Count > 1 && Chance(20)) list.RemoveAt(r.Next(list.Count));
        return list;
    }

    public List<string> TextList() {
        if (Chance(8)) return null;
        if (textLists.Count > 0 && Chance(15)) return textLists[r.Next(textLists.Count)];
        var list = NewList(r.Next(6), () => Chance(5) ? null : Text());
        textLists.Add(list);
        return list;
    }

    List<T> Records<T>(int most, Func<T> make, List<T> pool) where T : class {
        if (Chance(5)) return null;
        return NewList(r.Next(most + 1), () => {
            if (Chance(8)) return null;
            if (pool != null && pool.Count > 0 && Chance(20)) return pool[r.Next(pool.Count)];
            T made = make();
            if (pool != null) pool.Add(made);
            return made;
        });
    }

    AnimalKnowledge Animal() {
        return new AnimalKnowledge { AnimalID = Text(), KnownFoodIDs = TextList(), TimesEncountered = Number() };
    }

    Job NewJob() {
        return new Job { Reward = Number(), TrophyAnimalIDs = TextList(), JobText = Text(), DestinationID = Text() };
    }

    public SaveData Save() {
        var s = new SaveData();
        s.UnlockedDestinationIDs = TextList();
        s._wallet = Number();
        s.AnimalKnowledges = Records(Chance(20) ? 200 : 40, Animal, animals);
        s.LastDestinationID = Text();
        s.FoodsPlaced = Records(6, () => new FoodStatus { PlacementTime = Date(), FoodID = Text(), DestinationID = Text() }, null);
        s.DecorationsPlaced = Records(6, () => new DecorationStatus { DecorationID = Text(), DestinationID = Text(),
                                                                     IsBought = Chance(50), IsPlaced = Chance(50) }, null);
        s.LastLogin = Date();
        if (!Chance(5)) {
            s.Jobs = new Job[Chance(80) ? 4 : r.Next(9)];
            for (int i = 0; i < s.Jobs.Length; i++)
                s.Jobs[i] = Chance(25) ? null : jobs.Count > 0 && Chance(20) ? jobs[r.Next(jobs.Count)] : Add(jobs, NewJob());
        }
        s.Settings = Records(6, () => new Setting { SettingID = Text(), IsActive = Chance(50) }, null);
        s.IsNew = Chance(50);
        s.Incenses = Records(4, () => new Incense { DestinationID = Text(), PlacementTime = Date(),
                                                    IncenseType = (Assets.Scripts.Enums.IncenseType)(r.Next(5) - 1) }, null);
        s.PromoTimers = Records(4, () => new PromoTimer { StartTime = Date(),
                                                          PromoType = (Assets.Scripts.Enums.PromoType)(r.Next(7) - 1) }, null);
        s.CollectionStatuses = Records(8, () => new CollectionStatus { CollectionID = Text(), IsCompleted = Chance(50) }, null);
        return s;
    }

    static T Add<T>(List<T> pool, T item) {
        pool.Add(item);
        return item;
    }
}
