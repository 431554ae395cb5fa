// Checks our MS-NRBF against Mono's, which is no dependency of the game or its tests (Debian: mono-mcs).
//
//   mcs -out:Harrowby.exe Street.cs
//   mono Harrowby.exe write binary/from-mono.dat    makes the file that our reader is tested on
//   mono Harrowby.exe read binary/for-mono.dat      checks the file that our writer is tested against
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] struct SecuredInt { public int key, masked; }

[Serializable] struct SecuredDouble {
  public long key;
  public double masked;

  public SecuredDouble(double value) {
    key = 0x0123456789ABCDEF;
    masked = BitConverter.Int64BitsToDouble(BitConverter.DoubleToInt64Bits(value) ^ key);
  }

  public double Value => BitConverter.Int64BitsToDouble(BitConverter.DoubleToInt64Bits(masked) ^ key);
}

class Street {
  enum Mood { Dark, Lit, Festive }
  [Serializable] class Lamp { public Mood mood; public SecuredDouble power; public string skin; }
  [Serializable] class Plot { public SecuredInt level; public long visits; }
  [Serializable] class Data : Plot { public bool lit; public float glow; public List<Lamp> lamps; public List<int> route; }

  static Dictionary<string, object> Sample() {
    var lamp = new Lamp { mood = Mood.Festive, power = new SecuredDouble(2.5), skin = "café" };
    return new Dictionary<string, object> {
      {"__gold__", new SecuredDouble(1500)}, {"count", 7}, {"flag", true}, {"long text", new string('x', 200)},
      {"nothing", null}, {"ratio", 0.1f}, {"seconds", 1.5e9},
      {"street", new Data {
        level = new SecuredInt { key = 5, masked = 5 ^ 12 }, visits = 1L << 40, lit = true, glow = 0.25f,
        lamps = new List<Lamp> { lamp, new Lamp(), lamp }, route = new List<int> { 3, 1, 4 } }},
      {"taps", 1L << 33},
    };
  }

  static string Describe(object value) {
    if (value is SecuredDouble) return "secured " + ((SecuredDouble)value).Value;
    var data = value as Data;
    if (data == null) return value == null ? "null" : value.GetType() + " " + value;
    return string.Join(" ", data.level.key ^ data.level.masked, data.visits, data.lit, data.glow,
                       string.Join(",", data.lamps.ConvertAll(l => l.mood + "/" + l.power.Value + "/" + l.skin)),
                       string.Join(",", data.route));
  }

  static int Main(string[] args) {
    if (args[0] == "write") {
      using (var file = File.Create(args[1])) new BinaryFormatter().Serialize(file, Sample());
      return 0;
    }
    var read = (Dictionary<string, object>)new BinaryFormatter().Deserialize(File.OpenRead(args[1]));
    foreach (var entry in Sample()) {
      Console.WriteLine(entry.Key + ": " + Describe(read[entry.Key]));
      if (Describe(read[entry.Key]) != Describe(entry.Value)) return 1;
    }
    return read.Count == Sample().Count ? 0 : 1;
  }
}
