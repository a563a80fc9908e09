// The shares of a run after the events: the pictures and the farm sitter's step.
import { troubleLog } from '../../core/kit/trouble-log';
import type { SyncConfig } from '../relay/config';

export interface PictureShare {
  fetched: number;
  /** The run's picture problem for the status, or "". */
  problem: string;
}

type PictureStep = (config: SyncConfig) => Promise<PictureShare>;
type SitStep = (config: SyncConfig) => Promise<number>;
type KeeperTest = () => boolean;

let pictureStep: PictureStep | null = null;
let sitStep: SitStep | null = null;
let keeperTest: KeeperTest = () => false;

export function setPictureStep(step: PictureStep, isKeeper: KeeperTest): void {
  pictureStep = step;
  keeperTest = isKeeper;
}

/** Registers the farm sitter's step: it takes the config and answers how many events it took in. */
export function onSitStep(step: SitStep): void {
  sitStep = step;
}

/** The picture share; its failure ends the run. */
export function runPictureShare(config: SyncConfig): Promise<PictureShare> {
  return pictureStep ? pictureStep(config) : Promise.resolve({ fetched: 0, problem: '' });
}

/** The sitter step on a device that keeps every picture; a failure is noted, never fatal. */
export async function runSitterStep(config: SyncConfig): Promise<{ got: number; note: string }> {
  if (!sitStep || !keeperTest()) return { got: 0, note: '' };
  try {
    return { got: await sitStep(config), note: '' };
  } catch (err) {
    const note = ` - sitter link: ${err instanceof Error ? err.message : String(err)}`;
    troubleLog(`sitter${note}`);
    return { got: 0, note };
  }
}
