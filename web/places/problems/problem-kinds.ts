// What can go wrong on a farm, and how urgent it is.

export interface ProblemKind {
  key: string;
  label: string;
  icon: string;
}

export const PROBLEM_KINDS: readonly ProblemKind[] = [
  { key: 'hurt', label: 'Hurt or sick animal', icon: '🩹' },
  { key: 'loose', label: 'Animal loose / Out', icon: '🏃' },
  { key: 'water', label: 'Out of water or feed', icon: '💧' },
  { key: 'fence', label: 'Fence or gate broken', icon: '🚧' },
  { key: 'predator', label: 'Predator sign', icon: '🦊' },
  { key: 'birth', label: 'Birth / Newborn trouble', icon: '🍼' },
  { key: 'equipment', label: 'Equipment broken', icon: '🔧' },
  { key: 'other', label: 'Something else', icon: '❗' },
];

export function problemKind(key: string): ProblemKind {
  return PROBLEM_KINDS.find((k) => k.key === key) ?? PROBLEM_KINDS[PROBLEM_KINDS.length - 1]!;
}

export type Urgency = 'now' | 'today' | 'fyi';

export const URGENCIES: readonly { key: Urgency; label: string }[] = [
  { key: 'now', label: 'Need help now' },
  { key: 'today', label: 'Today' },
  { key: 'fyi', label: 'Just so you know' },
];

export const urgencyLabel = (key: string): string => URGENCIES.find((u) => u.key === key)?.label ?? 'Today';
