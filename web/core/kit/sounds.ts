// Short tones on one shared audio context. Without audio support every sound is silent.

let context: AudioContext | null = null;

function audioContext(): AudioContext | null {
  try {
    if (!context) {
      const Ctor = (globalThis as { AudioContext?: typeof AudioContext }).AudioContext;
      if (!Ctor) return null;
      context = new Ctor();
    }
    if (context.state === 'suspended') void context.resume().catch(() => {});
    return context;
  } catch {
    return null;
  }
}

/** The first press or touch makes the audio context, so later sounds may play. */
export function installSoundUnlock(): void {
  const unlock = () => {
    audioContext();
  };
  for (const type of ['pointerdown', 'keydown', 'touchstart']) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  }
}

/** One sine tone: frequency in Hz, start and length in seconds from now. */
export function tone(freq: number, start: number, length: number, gain = 0.25): void {
  const ctx = audioContext();
  if (!ctx) return;
  try {
    const t0 = ctx.currentTime + start;
    const osc = ctx.createOscillator();
    const amp = ctx.createGain();
    osc.type = 'sine';
    osc.frequency.setValueAtTime(freq, t0);
    amp.gain.setValueAtTime(0, t0);
    amp.gain.linearRampToValueAtTime(gain, t0 + 0.02);
    amp.gain.exponentialRampToValueAtTime(0.001, t0 + length);
    osc.connect(amp).connect(ctx.destination);
    osc.start(t0);
    osc.stop(t0 + length + 0.05);
  } catch {
    // no audio: stay silent
  }
}

export function chime(): void {
  tone(880, 0, 0.35, 0.25);
  tone(1175, 0.18, 0.5, 0.25);
}

export function lowChime(): void {
  tone(784, 0, 0.3, 0.3);
  tone(587, 0.22, 0.55, 0.3);
}

export function alarmBurst(): void {
  for (let i = 0; i < 3; i++) {
    tone(988, 0.32 * i, 0.22, 0.35);
    tone(1318, 0.32 * i + 0.11, 0.18, 0.3);
  }
}

export const ALARM_REPEAT_MS = 5000;
export const ALARM_REPEATS = 24;

/** alarmBurst now and every 5 s, 24 more times at most; returns the stop function. */
export function repeatAlarm(): () => void {
  alarmBurst();
  let left = ALARM_REPEATS;
  const timer = setInterval(() => {
    alarmBurst();
    if (--left <= 0) clearInterval(timer);
  }, ALARM_REPEAT_MS);
  return () => clearInterval(timer);
}
