// The .NET side of the save file tests: turns our JSON form of a saved game into a save
// file written by the platform's binary serializer, and a save file back into JSON.
//   savetool write IN.json OUT.wnd
//   savetool read IN.wnd OUT.json
//   savetool bench IN.wnd ITERATIONS
//   savetool read-all DIR           every DIR/*.ours.wnd read into DIR/*.ours.json
// The mapping goes by reflection over the fields of Assembly-CSharp, so the same program
// serves the current classes and the older ones that lack the newer members.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class SaveTool {
    internal static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "write") {
                object save = FromJson(Json.Parse(File.ReadAllText(args[1], Encoding.UTF8)), typeof(SaveData));
                using (var file = File.Create(args[2])) new BinaryFormatter().Serialize(file, save);
                return 0;
            }
            if (args.Length == 3 && args[0] == "read") {
                object save;
                using (var file = File.OpenRead(args[1])) save = new BinaryFormatter().Deserialize(file);
                if (!(save is SaveData)) throw new InvalidDataException("root is " + save.GetType().FullName);
                var text = new StringBuilder();
                Json.Write(ToJson(save), text);
                File.WriteAllText(args[2], text.ToString(), new UTF8Encoding(false));
                return 0;
            }
            if (args.Length == 2 && args[0] == "read-all") {
                foreach (string file in Directory.GetFiles(args[1], "*.ours.wnd")) {
                    object save;
                    using (var input = File.OpenRead(file)) save = new BinaryFormatter().Deserialize(input);
                    if (!(save is SaveData)) throw new InvalidDataException(file + ": root is " + save.GetType().FullName);
                    var text = new StringBuilder();
                    Json.Write(ToJson(save), text);
                    File.WriteAllText(file.Substring(0, file.Length - 4) + ".json", text.ToString(), new UTF8Encoding(false));
                }
                return 0;
            }
            int iterations;
            if (args.Length == 3 && args[0] == "bench") {
                if (!int.TryParse(args[2], NumberStyles.None, CultureInfo.InvariantCulture, out iterations) || iterations < 1)
                    throw new ArgumentException("ITERATIONS must be a positive whole number, not '" + args[2] + "'");
                Bench(File.ReadAllBytes(args[1]), iterations);
                return 0;
            }
            Console.Error.WriteLine("usage: savetool write IN.json OUT.wnd | savetool read IN.wnd OUT.json | savetool bench IN.wnd ITERATIONS");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine("savetool: " + e);
            return 1;
        }
    }

    // Times reading the file's graph from memory and writing it back to memory, as Load and
    // Save do it (a new formatter each time), after a warm-up that lets the runtime compile and
    // cache what the formatter needs. Prints one "name value" line per result, times in
    // nanoseconds per operation.
    static void Bench(byte[] file, int iterations) {
        object save = Decode(file);
        if (!(save is SaveData)) throw new InvalidDataException("root is " + save.GetType().FullName);
        var output = new MemoryStream(file.Length * 2);
        int warmUp = Math.Max(iterations / 10, 10);
        for (int i = 0; i < warmUp; i++) {
            Decode(file);
            Encode(save, output);
        }

        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; i++) save = Decode(file);
        double decode = clock.Elapsed.TotalMilliseconds * 1e6 / iterations;

        clock.Restart();
        for (int i = 0; i < iterations; i++) Encode(save, output);
        double encode = clock.Elapsed.TotalMilliseconds * 1e6 / iterations;

        var written = output.ToArray();
        var culture = CultureInfo.InvariantCulture;
        Console.WriteLine("iterations " + iterations.ToString(culture));
        Console.WriteLine("decode_ns " + decode.ToString("R", culture));
        Console.WriteLine("encode_ns " + encode.ToString("R", culture));
        Console.WriteLine("file_bytes " + file.Length.ToString(culture));
        Console.WriteLine("written_bytes " + written.Length.ToString(culture));
        Console.WriteLine("same_bytes " + (written.SequenceEqual(file) ? "1" : "0"));
    }

    static object Decode(byte[] file) {
        return new BinaryFormatter().Deserialize(new MemoryStream(file, false));
    }

    static void Encode(object save, MemoryStream output) {
        output.SetLength(0);
        new BinaryFormatter().Serialize(output, save);
    }

    // Fields in declaration order; properties' hidden fields go by the property's name.
    static IEnumerable<KeyValuePair<string, FieldInfo>> Fields(Type type) {
        const BindingFlags flags = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
        foreach (var f in type.GetFields(flags).OrderBy(f => f.MetadataToken)) {
            string name = f.Name;
            if (name.StartsWith("<")) name = name.Substring(1, name.IndexOf('>') - 1);
            yield return new KeyValuePair<string, FieldInfo>(name, f);
        }
    }

    // DateTime keeps its kind in two bits that the public API cannot always express
    // (the local time in the repeated hour), so its one raw field is used directly.
    internal static FieldInfo RawDateField() {
        return typeof(DateTime).GetFields(BindingFlags.Instance | BindingFlags.NonPublic)
            .Single(f => f.FieldType == typeof(ulong));
    }

    internal static object ToJson(object value) {
        if (value == null) return null;
        Type type = value.GetType();
        if (value is string || value is bool) return value;
        if (type.IsEnum || value is int) return Convert.ToInt64(value);
        if (value is DateTime) {
            ulong raw = (ulong)RawDateField().GetValue(value);
            return new List<KeyValuePair<string, object>> {
                new KeyValuePair<string, object>("ticks", (long)(raw & 0x3FFFFFFFFFFFFFFFUL)),
                new KeyValuePair<string, object>("kind", (long)(raw >> 62)),
            };
        }
        if (value is IList) return ((IList)value).Cast<object>().Select(ToJson).ToList();
        return Fields(type).Select(f => new KeyValuePair<string, object>(f.Key, ToJson(f.Value.GetValue(value)))).ToList();
    }

    static object FromJson(object json, Type type) {
        if (json == null) return null;
        if (type == typeof(string)) return (string)json;
        if (type == typeof(bool)) return (bool)json;
        if (type == typeof(int)) return checked((int)(long)json);
        if (type.IsEnum) return Enum.ToObject(type, checked((int)(long)json));
        if (type == typeof(DateTime)) {
            var members = ((List<KeyValuePair<string, object>>)json).ToDictionary(p => p.Key, p => p.Value);
            ulong raw = (ulong)(long)members["ticks"] | ((ulong)(long)members["kind"] << 62);
            object date = new DateTime();
            RawDateField().SetValue(date, raw);
            return date;
        }
        if (type.IsArray) {
            var items = (List<object>)json;
            Array array = Array.CreateInstance(type.GetElementType(), items.Count);
            for (int i = 0; i < items.Count; i++) array.SetValue(FromJson(items[i], type.GetElementType()), i);
            return array;
        }
        if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>)) {
            // Built from a collection, as our JSON reader builds its lists: the capacity is
            // the count, nothing modified yet, and an empty list shares the empty storage.
            var items = (List<object>)json;
            Type element = type.GetGenericArguments()[0];
            Array array = Array.CreateInstance(element, items.Count);
            for (int i = 0; i < items.Count; i++) array.SetValue(FromJson(items[i], element), i);
            return Activator.CreateInstance(type, array);
        }
        object record = FormatterServices.GetUninitializedObject(type);
        var values = ((List<KeyValuePair<string, object>>)json).ToDictionary(p => p.Key, p => p.Value);
        foreach (var f in Fields(type)) {
            object v;
            if (values.TryGetValue(f.Key, out v)) f.Value.SetValue(record, FromJson(v, f.Value.FieldType));
        }
        return record;
    }
}

// Just enough JSON: objects keep their key order, numbers are whole.
static class Json {
    public static object Parse(string text) {
        int pos = 0;
        object value = Value(text, ref pos);
        Space(text, ref pos);
        if (pos != text.Length) throw new FormatException("JSON: trailing text at " + pos);
        return value;
    }

    static void Space(string s, ref int p) {
        while (p < s.Length && char.IsWhiteSpace(s[p])) p++;
    }

    static void Expect(string s, ref int p, char c) {
        Space(s, ref p);
        if (p >= s.Length || s[p] != c) throw new FormatException("JSON: expected '" + c + "' at " + p);
        p++;
    }

    static object Value(string s, ref int p) {
        Space(s, ref p);
        if (p >= s.Length) throw new FormatException("JSON: value expected at " + p);
        char c = s[p];
        if (c == '{') {
            p++;
            var members = new List<KeyValuePair<string, object>>();
            Space(s, ref p);
            if (s[p] == '}') { p++; return members; }
            while (true) {
                Space(s, ref p);
                string key = Str(s, ref p);
                Expect(s, ref p, ':');
                members.Add(new KeyValuePair<string, object>(key, Value(s, ref p)));
                Space(s, ref p);
                if (s[p] == ',') { p++; continue; }
                Expect(s, ref p, '}');
                return members;
            }
        }
        if (c == '[') {
            p++;
            var items = new List<object>();
            Space(s, ref p);
            if (s[p] == ']') { p++; return items; }
            while (true) {
                items.Add(Value(s, ref p));
                Space(s, ref p);
                if (s[p] == ',') { p++; continue; }
                Expect(s, ref p, ']');
                return items;
            }
        }
        if (c == '"') return Str(s, ref p);
        if (s.Substring(p).StartsWith("true")) { p += 4; return true; }
        if (s.Substring(p).StartsWith("false")) { p += 5; return false; }
        if (s.Substring(p).StartsWith("null")) { p += 4; return null; }
        int start = p;
        if (s[p] == '-') p++;
        while (p < s.Length && char.IsDigit(s[p])) p++;
        if (start == p) throw new FormatException("JSON: unexpected '" + c + "' at " + p);
        return long.Parse(s.Substring(start, p - start));
    }

    static string Str(string s, ref int p) {
        if (s[p] != '"') throw new FormatException("JSON: string expected at " + p);
        p++;
        var b = new StringBuilder();
        while (s[p] != '"') {
            char c = s[p++];
            if (c != '\\') { b.Append(c); continue; }
            char e = s[p++];
            switch (e) {
            case 'n': b.Append('\n'); break;
            case 't': b.Append('\t'); break;
            case 'r': b.Append('\r'); break;
            case 'b': b.Append('\b'); break;
            case 'f': b.Append('\f'); break;
            case 'u': b.Append((char)Convert.ToInt32(s.Substring(p, 4), 16)); p += 4; break;
            default: b.Append(e); break;
            }
        }
        p++;
        return b.ToString();
    }

    public static void Write(object v, StringBuilder o) {
        if (v == null) o.Append("null");
        else if (v is bool) o.Append((bool)v ? "true" : "false");
        else if (v is long) o.Append((long)v);
        else if (v is string) {
            o.Append('"');
            foreach (char c in (string)v) {
                if (c == '"' || c == '\\') o.Append('\\').Append(c);
                else if (c < 0x20) o.AppendFormat("\\u{0:x4}", (int)c);
                else o.Append(c);
            }
            o.Append('"');
        } else if (v is List<KeyValuePair<string, object>>) {
            o.Append('{');
            bool first = true;
            foreach (var m in (List<KeyValuePair<string, object>>)v) {
                if (!first) o.Append(',');
                first = false;
                Write(m.Key, o);
                o.Append(':');
                Write(m.Value, o);
            }
            o.Append('}');
        } else {
            o.Append('[');
            bool first = true;
            foreach (object item in (List<object>)v) {
                if (!first) o.Append(',');
                first = false;
                Write(item, o);
            }
            o.Append(']');
        }
    }
}
