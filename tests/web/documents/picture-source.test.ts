import { afterEach, describe, expect, test, vi } from 'vitest';
import { pictureSource, type PictureSource } from '../../../web/documents/camera/picture-source';

afterEach(() => vi.unstubAllGlobals());

const device = (kind: string) => ({ kind, deviceId: '', groupId: '', label: '' });
const listing = (...kinds: string[]) => () => Promise.resolve(kinds.map(device));
const askCamera = () => Promise.reject(new Error('not asked in this test'));

// What the camera screen will offer, told before it opens: the same camera or picture file that the
// screen itself ends up with on that device.
describe('where a photo will come from', () => {
  const cases: ReadonlyArray<[string, { phone?: object; media?: object }, PictureSource]> = [
    ["a phone shell with its own camera, even where the web view lists none", { phone: { takePhoto: () => undefined }, media: { getUserMedia: askCamera, enumerateDevices: listing() } }, 'camera'],
    ['a web view that may not ask for a camera at all', { media: undefined }, 'file'],
    ['a web view whose media devices offer no getUserMedia', { media: { enumerateDevices: listing('videoinput') } }, 'file'],
    ['a PC with a camera plugged in', { media: { getUserMedia: askCamera, enumerateDevices: listing('audioinput', 'videoinput') } }, 'camera'],
    ['a PC with a microphone and speakers but no camera', { media: { getUserMedia: askCamera, enumerateDevices: listing('audioinput', 'audiooutput') } }, 'file'],
    ['a PC whose device list is empty', { media: { getUserMedia: askCamera, enumerateDevices: listing() } }, 'file'],
    ['a web view that cannot list its devices: the camera is tried', { media: { getUserMedia: askCamera } }, 'camera'],
    ['a device list that fails: the camera is tried', { media: { getUserMedia: askCamera, enumerateDevices: () => Promise.reject(new Error('no')) } }, 'camera'],
    ['a phone bridge without a camera falls back to the web view', { phone: { dial: () => undefined }, media: { getUserMedia: askCamera, enumerateDevices: listing() } }, 'file'],
  ];
  test.each(cases)('%s', async (_name, { phone, media }, expected) => {
    vi.stubGlobal('navigator', { mediaDevices: media });
    if (phone) vi.stubGlobal('BarnlowNative', phone);
    await expect(pictureSource()).resolves.toBe(expected);
  });
});
