// The pages' one road to the host: the desktop shell's `hostBridge`, and the
// phone shell's `BarnlowNative` members, each tested before it is called.
import { errorText } from './error-text';

/** A value a host command answers with. */
export type HostValue = null | string | string[];

interface HostBridge {
  invoke(name: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Asks the desktop shell for a piece of the record file, where it hands the file over so. */
  readRecords?: unknown;
}

/** What the pages may call on the phone shell's bridge object; every member is optional. */
export interface PhoneBridge {
  insets?: () => string;
  lightBars?: (light: boolean) => void;
  openLink?: (url: string) => void;
  timerAlarms?: (json: string) => void;
  alarmStatus?: () => string;
  alarmLog?: () => string;
  alarmTest?: (seconds: number) => void;
  alarmFix?: (code: string) => void;
  takePhoto?: () => void;
  pendingPhoto?: () => string;
  clearPhoto?: () => void;
  listen?: (prompt: string) => void;
  dial?: (digits: string) => void;
  sms?: (digits: string, text: string) => void;
  shareFile?: (name: string, base64: string, type: string, subject: string, text: string) => void;
  shareText?: (text: string, title: string) => void;
  bgConfig?: (json: string) => void;
  bgShown?: () => string;
  bgCheckNow?: () => void;
  batterySettings?: () => void;
  installUpdate?: (url: string) => void;
  canInstall?: () => boolean;
  allowInstalls?: () => void;
}

type PageGlobals = { hostBridge?: HostBridge; BarnlowNative?: PhoneBridge };

function globals(): PageGlobals {
  return globalThis as unknown as PageGlobals;
}

function hostBridge(): HostBridge | undefined {
  const bridge = globals().hostBridge;
  return bridge && typeof bridge.invoke === 'function' ? bridge : undefined;
}

const userAgent = (): string => (typeof navigator === 'undefined' ? '' : navigator.userAgent);

/** Running inside the desktop (or phone) host; decided once when the pages load. */
export const inHost: boolean = hostBridge() !== undefined;
export const isWebCopy: boolean = !inHost;
export const isPhoneAgent: boolean = /android|iphone|ipad/i.test(userAgent());
export const isWindowsAgent: boolean = /windows/i.test(userAgent());
export const isDesktop: boolean = inHost && !isPhoneAgent;

/** What the host rejected with, as an error carrying its own words. */
function hostError(err: unknown): Error {
  return new Error(typeof err === 'string' ? err : errorText(err));
}

/** Calls a host command; rejects with the host's error text, or at once when there is no host. */
export async function callHost<T extends HostValue = HostValue>(
  name: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  const bridge = hostBridge();
  if (!bridge) throw new Error('not in the app');
  try {
    return (await bridge.invoke(name, args)) as T;
  } catch (err) {
    throw hostError(err);
  }
}

/**
 * The host's way to hand over the record file in pieces (rejecting with the host's error text),
 * or undefined where the host has none.
 */
export function hostRecordPieces(): ((piece: number) => Promise<unknown>) | undefined {
  const bridge = hostBridge();
  const read = bridge?.readRecords;
  if (typeof read !== 'function') return undefined;
  return async (piece) => {
    try {
      return await (read as (piece: number) => Promise<unknown>).call(bridge, piece);
    } catch (err) {
      throw hostError(err);
    }
  };
}

/** The phone shell's bridge, when there is one. */
export function phoneBridge(): PhoneBridge | undefined {
  const bridge = globals().BarnlowNative;
  return bridge && typeof bridge === 'object' ? bridge : undefined;
}

/**
 * Calls one member of the phone shell's bridge. Answers `{ ok: false }` when the
 * member is missing or throws, so the caller can fall back.
 */
export function callPhone<K extends keyof PhoneBridge>(
  member: K,
  ...args: Parameters<NonNullable<PhoneBridge[K]>>
): { ok: true; value: ReturnType<NonNullable<PhoneBridge[K]>> } | { ok: false } {
  const bridge = phoneBridge();
  const fn = bridge?.[member];
  if (typeof fn !== 'function') return { ok: false };
  try {
    const value = (fn as (...a: unknown[]) => unknown).apply(bridge, args);
    return { ok: true, value: value as ReturnType<NonNullable<PhoneBridge[K]>> };
  } catch {
    return { ok: false };
  }
}
