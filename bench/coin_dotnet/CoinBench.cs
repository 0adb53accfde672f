// The runtime decimal the currency was tuned with, timed on the same 1024 random values as the
// BM_CoinRandom* cases of bench_coin.cpp: the same generator (a 64-bit Mersenne twister and the
// C++ library's integer distribution, rebuilt here draw for draw), the same seeds, the same
// operations through a small Coin struct, then the plain decimal operators alone and the loop
// alone. Prints one line per case: the median thread CPU time of a call over `runs` runs, in
// nanoseconds. bench/coin_dotnet.sh runs it interleaved with our benchmark.
//   mono CoinBench.exe [RUNS] [SECONDS_PER_RUN]      or      mono CoinBench.exe --dump SEED MIN MAX SCALE
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using System.Threading;

struct Coin {
    public decimal m_value;
    public Coin(decimal value) { m_value = value; }
    public Coin Add(Coin value) { m_value += value.m_value; return this; }
    public Coin Multiplay(float value) { m_value *= (decimal)value; return this; }
    public static bool operator >=(Coin a, Coin b) { return a.m_value >= b.m_value; }
    public static bool operator <=(Coin a, Coin b) { return a.m_value <= b.m_value; }
}

// std::mt19937_64.
sealed class Mt19937_64 {
    readonly ulong[] state = new ulong[312];
    int index;

    public Mt19937_64(ulong seed) {
        state[0] = seed;
        for (int i = 1; i < 312; ++i)
            state[i] = 6364136223846793005UL * (state[i - 1] ^ (state[i - 1] >> 62)) + (ulong)i;
        index = 312;
    }

    public ulong Next() {
        if (index >= 312) Twist();
        ulong y = state[index++];
        y ^= (y >> 29) & 0x5555555555555555UL;
        y ^= (y << 17) & 0x71D67FFFEDA60000UL;
        y ^= (y << 37) & 0xFFF7EEE000000000UL;
        y ^= y >> 43;
        return y;
    }

    void Twist() {
        const ulong upper = 0xFFFFFFFF80000000UL, lower = 0x7FFFFFFFUL, matrix = 0xB5026F5AA96619E9UL;
        for (int i = 0; i < 312; ++i) {
            ulong x = (state[i] & upper) | (state[(i + 1) % 312] & lower);
            ulong next = x >> 1;
            if ((x & 1) != 0) next ^= matrix;
            state[i] = state[(i + 156) % 312] ^ next;
        }
        index = 0;
    }

    // std::uniform_int_distribution<int>(min, max): the library's multiply-and-shift method with
    // its rejection of the biased low products.
    public int Uniform(int min, int max) {
        ulong range = (ulong)((long)max - min) + 1;
        ulong low, high = MultiplyHigh(Next(), range, out low);
        if (low < range) {
            ulong threshold = (0 - range) % range;
            while (low < threshold) high = MultiplyHigh(Next(), range, out low);
        }
        return (int)((long)min + (long)high);
    }

    static ulong MultiplyHigh(ulong a, ulong b, out ulong low) {
        ulong a0 = (uint)a, a1 = a >> 32, b0 = (uint)b, b1 = b >> 32;
        ulong p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        ulong middle = (p00 >> 32) + (uint)p01 + (uint)p10;
        low = (middle << 32) | (uint)p00;
        return p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    }
}

static class CoinBench {
    const int Count = 1024;

    // A positive value of minBits..maxBits bits of coefficient and scale 0..maxScale, drawn as the
    // C++ bench draws it (bits, then the high word, the low word, then the scale).
    static decimal RandomDecimal(Mt19937_64 random, int minBits, int maxBits, int maxScale) {
        int bits = random.Uniform(minBits, maxBits);
        ulong high = random.Next(), low = random.Next();
        // The coefficient's low `bits` bits, the top one set; it has at most 96.
        ulong w0 = low, w1 = high;
        if (bits <= 64) {
            w1 = 0;
            if (bits < 64) w0 &= (1UL << bits) - 1;
            w0 |= 1UL << (bits - 1);
        } else {
            w1 &= (1UL << (bits - 64)) - 1;
            w1 |= 1UL << (bits - 65);
        }
        int scale = random.Uniform(0, maxScale);
        return new decimal((int)(uint)w0, (int)(uint)(w0 >> 32), (int)(uint)w1, false, (byte)scale);
    }

    static Coin[] RandomCoins(ulong seed, int minBits, int maxBits, int maxScale) {
        var random = new Mt19937_64(seed);
        var coins = new Coin[Count];
        for (int i = 0; i < Count; ++i) coins[i] = new Coin(RandomDecimal(random, minBits, maxBits, maxScale));
        return coins;
    }

    // 0.50 .. 2.00 in steps of 0.01, as floats.
    static float[] RandomFactors(ulong seed) {
        var random = new Mt19937_64(seed);
        var factors = new float[Count];
        for (int i = 0; i < Count; ++i) factors[i] = (float)random.Uniform(50, 200) / 100.0f;
        return factors;
    }

    static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;

    // The display rule: the first threshold reached decides the divisor and the pattern.
    static string FormatNumberCurrency(decimal n) {
        if (n >= 1e23m) return (n / 1e21m).ToString("0.#SX", Invariant);
        if (n >= 1e21m) return (n / 1e21m).ToString("0.##SX", Invariant);
        if (n >= 1e20m) return (n / 1e18m).ToString("0.#QU", Invariant);
        if (n >= 1e18m) return (n / 1e18m).ToString("0.##QU", Invariant);
        if (n >= 1e17m) return (n / 1e15m).ToString("0.#Q", Invariant);
        if (n >= 1e15m) return (n / 1e15m).ToString("0.##Q", Invariant);
        if (n >= 1e14m) return (n / 1e12m).ToString("0.#T", Invariant);
        if (n >= 1e12m) return (n / 1e12m).ToString("0.##T", Invariant);
        if (n >= 1e11m) return (n / 1e9m).ToString("0.#B", Invariant);
        if (n >= 1e9m) return (n / 1e9m).ToString("0.##B", Invariant);
        if (n >= 1e8m) return (n / 1e6m).ToString("0.#M", Invariant);
        if (n >= 1e6m) return (n / 1e6m).ToString("0.##M", Invariant);
        if (n >= 1e5m) return (n / 1e3m).ToString("0.#k", Invariant);
        if (n >= 1e4m) return (n / 1e3m).ToString("0.##k", Invariant);
        return n.ToString("#,0", Invariant);
    }

    [StructLayout(LayoutKind.Sequential)]
    struct TimeSpec {
        public long Seconds;
        public long Nanoseconds;
    }
    [DllImport("libc", EntryPoint = "clock_gettime")]
    static extern int ClockGetTime(int clock, out TimeSpec time);
    const int ThreadCpuClock = 3;  // CLOCK_THREAD_CPUTIME_ID

    static double ThreadCpuNanoseconds() {
        TimeSpec t;
        ClockGetTime(ThreadCpuClock, out t);
        return t.Seconds * 1e9 + t.Nanoseconds;
    }

    // Sinks the results land in, so that nothing is computed for nothing.
    static readonly Coin[] Results = new Coin[Count];
    static readonly bool[] Flags = new bool[Count];
    static readonly string[] Texts = new string[Count];

    static void Add(Coin[] a, Coin[] b, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) {
            Coin sum = a[i];
            sum.Add(b[i]);
            Results[i] = sum;
        }
    }
    static void Compare(Coin[] a, Coin[] b, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) Flags[i] = a[i] >= b[i];
    }
    static void Multiplay(Coin[] values, float[] factors, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) {
            Coin scaled = values[i];
            scaled.Multiplay(factors[i]);
            Results[i] = scaled;
        }
    }
    // The bare decimal operators, without the Coin struct around them: the runtime's own floor.
    static readonly decimal[] Values = new decimal[Count];
    static void AddBare(Coin[] a, Coin[] b, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) Values[i] = a[i].m_value + b[i].m_value;
    }
    static void CompareBare(Coin[] a, Coin[] b, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) Flags[i] = a[i].m_value >= b[i].m_value;
    }
    static void MultiplayBare(Coin[] values, float[] factors, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) Values[i] = values[i].m_value * (decimal)factors[i];
    }
    // The loop alone: one value read and stored.
    static void Loop(Coin[] values, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) Values[i] = values[i].m_value;
    }
    static void Format(Coin[] values, long n) {
        for (long k = 0, i = 0; k < n; ++k, i = (i + 1) & (Count - 1)) Texts[i] = FormatNumberCurrency(values[i].m_value);
    }

    // Nanoseconds of thread CPU time per call: the median of `runs` runs of about `seconds` each.
    static double Time(Action<long> body, int runs, double seconds) {
        body(Count * 16);  // compiled and warm
        long n = Count;
        for (;;) {
            double start = ThreadCpuNanoseconds();
            body(n);
            double spent = ThreadCpuNanoseconds() - start;
            if (spent > 2e7) {
                n = Math.Max(n, (long)(n * seconds * 1e9 / spent));
                break;
            }
            n *= 4;
        }
        var samples = new List<double>();
        for (int r = 0; r < runs; ++r) {
            double start = ThreadCpuNanoseconds();
            body(n);
            samples.Add((ThreadCpuNanoseconds() - start) / n);
        }
        samples.Sort();
        return samples[samples.Count / 2];
    }

    static int Main(string[] args) {
        Thread.CurrentThread.CurrentCulture = Invariant;
        if (args.Length == 5 && args[0] == "--dump") {
            // The values, one per line in the general text, for checking against the C++ draw.
            Coin[] coins = RandomCoins(ulong.Parse(args[1]), int.Parse(args[2]), int.Parse(args[3]), int.Parse(args[4]));
            foreach (Coin c in coins) Console.WriteLine(c.m_value.ToString(Invariant));
            return 0;
        }
        int runs = args.Length > 0 ? int.Parse(args[0]) : 5;
        double seconds = args.Length > 1 ? double.Parse(args[1], Invariant) : 0.5;

        Coin[] addA = RandomCoins(1, 1, 94, 28), addB = RandomCoins(2, 1, 94, 28);
        Coin[] compareA = RandomCoins(3, 1, 96, 28), compareB = RandomCoins(4, 1, 96, 28);
        Coin[] fitting = RandomCoins(5, 1, 64, 10);
        float[] fittingFactors = RandomFactors(6);
        Coin[] rounding = RandomCoins(7, 80, 95, 28);
        float[] roundingFactors = RandomFactors(8);
        Coin[] formatted = RandomCoins(9, 1, 96, 28);

        Console.WriteLine("dotnet_RandomAdd {0:F2}", Time(n => Add(addA, addB, n), runs, seconds));
        Console.WriteLine("dotnet_RandomCompare {0:F2}", Time(n => Compare(compareA, compareB, n), runs, seconds));
        Console.WriteLine("dotnet_RandomMultiplayFloat {0:F2}",
                          Time(n => Multiplay(fitting, fittingFactors, n), runs, seconds));
        Console.WriteLine("dotnet_RandomMultiplayFloatRounding {0:F2}",
                          Time(n => Multiplay(rounding, roundingFactors, n), runs, seconds));
        Console.WriteLine("dotnet_RandomFormat {0:F2}", Time(n => Format(formatted, n), runs, seconds));
        Console.WriteLine("dotnet_bare_RandomAdd {0:F2}", Time(n => AddBare(addA, addB, n), runs, seconds));
        Console.WriteLine("dotnet_bare_RandomCompare {0:F2}", Time(n => CompareBare(compareA, compareB, n), runs, seconds));
        Console.WriteLine("dotnet_bare_RandomMultiplayFloat {0:F2}",
                          Time(n => MultiplayBare(fitting, fittingFactors, n), runs, seconds));
        Console.WriteLine("dotnet_bare_RandomMultiplayFloatRounding {0:F2}",
                          Time(n => MultiplayBare(rounding, roundingFactors, n), runs, seconds));
        Console.WriteLine("dotnet_loop_alone {0:F2}", Time(n => Loop(formatted, n), runs, seconds));
        return 0;
    }
}
