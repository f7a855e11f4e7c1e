// The background music and the sound effects. The music is one audio element looping a track; the
// effects are short buffers played through one Web Audio context, each decoded once, so a burst of
// taps costs a few buffer sources and no new elements. Browsers refuse to start sound before the
// player touched the page, so a refused start waits for the first touch or key.

// At most this many effects sound at once, and one effect does not start again within this many
// milliseconds: fast taps make a rattle, not a roar.
const MAX_VOICES = 6;
const MIN_REPEAT_MS = 45;

export class LoopAudio {
  private el: HTMLAudioElement | null = null;
  private track = '';
  private muted = false;
  private waitingForGesture = false;

  private context: AudioContext | null = null;
  private readonly buffers = new Map<string, Promise<AudioBuffer | null>>();
  private readonly lastStart = new Map<string, number>();
  private voices = 0;
  /** Every effect started, by name, in order (what the browser tests read). */
  readonly effectsPlayed: string[] = [];

  constructor(private readonly folder: string) {
    const unlock = () => void this.audioContext()?.resume().catch(() => undefined);
    window.addEventListener('pointerdown', unlock, true);
    window.addEventListener('keydown', unlock, true);
  }

  playLoop(track: string): void {
    if (!track) return;
    if (!this.el) {
      this.el = new Audio();
      this.el.loop = true;
      this.el.addEventListener('error', () => console.warn(`Thornvale: the music track "${this.track}" cannot be played.`));
    }
    this.el.muted = this.muted;
    if (track !== this.track) {
      this.track = track;
      const path = track.split('/').map(encodeURIComponent).join('/');
      this.el.src = new URL(`${this.folder}${path}.mp3`, document.baseURI).href;
    }
    this.start();
  }

  setMute(mute: boolean): void {
    this.muted = mute;
    if (this.el) this.el.muted = mute;
  }

  isMuted(): boolean {
    return this.muted;
  }

  playEffect(name: string): void {
    if (this.muted || !/^[a-z][a-z0-9-]*$/.test(name)) return;
    const now = performance.now();
    if (now - (this.lastStart.get(name) ?? -Infinity) < MIN_REPEAT_MS || this.voices >= MAX_VOICES) return;
    const context = this.audioContext();
    if (!context) return;
    this.lastStart.set(name, now);
    this.effectsPlayed.push(name);
    void this.buffer(context, name).then((buffer) => {
      // An effect that arrives late (its first decoding) is still wanted only shortly after.
      if (!buffer || this.muted || performance.now() - now > 250) return;
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      this.voices++;
      source.onended = () => this.voices--;
      source.start();
    });
  }

  private audioContext(): AudioContext | null {
    if (!this.context && typeof AudioContext !== 'undefined') {
      try {
        this.context = new AudioContext();
      } catch {
        return null;
      }
    }
    return this.context;
  }

  private buffer(context: AudioContext, name: string): Promise<AudioBuffer | null> {
    let pending = this.buffers.get(name);
    if (!pending) {
      const url = new URL(`${this.folder}effects/${name}.wav`, document.baseURI).href;
      pending = fetch(url)
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(`${r.status}`))))
        .then((bytes) => context.decodeAudioData(bytes))
        .catch(() => {
          console.warn(`Thornvale: the sound effect "${name}" cannot be played.`);
          return null;
        });
      this.buffers.set(name, pending);
    }
    return pending;
  }

  private start(): void {
    const el = this.el;
    if (!el || !el.paused) return;
    el.play().catch(() => {
      if (this.waitingForGesture) return;
      this.waitingForGesture = true;
      const retry = () => {
        window.removeEventListener('pointerdown', retry, true);
        window.removeEventListener('keydown', retry, true);
        this.waitingForGesture = false;
        el.play().catch(() => undefined);
      };
      window.addEventListener('pointerdown', retry, true);
      window.addEventListener('keydown', retry, true);
    });
  }
}
