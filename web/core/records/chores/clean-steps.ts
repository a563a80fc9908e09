import { asText, isRecord } from '../../state/event-data';
import type { ChoreStep } from '../../state/types/chores';

export const MAX_CHORE_STEPS = 30;

function stepTimer(value: unknown): ChoreStep['timer'] {
  if (!isRecord(value)) return undefined;
  const mins = value.mins;
  if (typeof mins !== 'number' || !Number.isInteger(mins) || mins < 1 || mins > 720) return undefined;
  const msg = asText(value.msg).trim().slice(0, 140);
  return msg ? { mins, msg } : { mins };
}

/** A chore's steps as stored: valid ones only, ids unique, at most 30. */
export function cleanSteps(value: unknown): ChoreStep[] {
  if (!Array.isArray(value)) return [];
  const steps: ChoreStep[] = [];
  const ids = new Set<string>();
  for (const input of value) {
    if (!isRecord(input)) continue;
    const text = asText(input.text).trim().slice(0, 200);
    const id = asText(input.id).slice(0, 40);
    if (!text || !id || ids.has(id)) continue;
    ids.add(id);
    const step: ChoreStep = { id, text };
    if (input.photo) step.photo = true;
    const who = asText(input.who);
    if (who) step.who = who;
    const timer = stepTimer(input.timer);
    if (timer) step.timer = timer;
    steps.push(step);
    if (steps.length === MAX_CHORE_STEPS) break;
  }
  return steps;
}

